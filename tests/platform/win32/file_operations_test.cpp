/*
 * Exercises the calls that move, flush, read back, mark and delete files, the rights check, the
 * registered version lookup and the pinned folders, against a real file system and registry. The
 * file tests work below a TemporaryFolder, and a second process holds a file open where a foreign
 * handle is needed. Most of the calls report failure as a Windows error code or false, while
 * PinnedFolders throws a FolderStepError that names the failing step. The helpers also allow for
 * Wine, where folder links and read-only folders behave differently.
 */
#include "peer_process.h"
#include "platform/win32/durable_calls.h"
#include "platform/win32/file_marks.h"
#include "platform/win32/pinned_folders.h"
#include "platform/win32/registered_version.h"
#include "platform/win32/write_rights.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd::win32::test {
namespace {

namespace fs = std::filesystem;

// Binary, so that line ends are compared byte for byte. A file that cannot be opened reads as
// empty text.
std::string ContentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream is flushed and closed when the statement ends, so the call under test finds
// the content complete and no handle left.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// For a missing path this is INVALID_FILE_ATTRIBUTES, which has every bit set, so a masked
// comparison would then see all marks.
DWORD Attributes(const fs::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

// Names without their folder, sorted because directory_iterator promises no order.
std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries.push_back(entry.path().filename());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Folders first, then files, the folder itself last, as the program removes a tree.
unsigned long RemoveTree(const fs::path& folder) {
    // The entries are gathered before anything is deleted, so the iteration never runs over a
    // folder that is changing. is_directory follows links, hence the second test: a link to a
    // folder goes with the files and is deleted itself, not descended into.
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path());
    for (const fs::path& sub : folders) {
        // The first error passes up through every level unchanged, and nothing after it is tried.
        if (const unsigned long error = RemoveTree(sub))
            return error;
    }
    for (const fs::path& file : files) {
        if (const unsigned long error = DeleteEntry(file.wstring()))
            return error;
    }
    return DeleteEmptyFolder(folder.wstring());
}

// Wine 8 answers that it made a link to a folder without making one.
bool MakeFolderLink(const fs::path& link, const fs::path& target) {
    // The attributes are those of the link itself, so this asks whether the link exists, not
    // whether its target does.
    return ::CreateSymbolicLinkW(
               link.c_str(), target.c_str(),
               SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
           ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Wine keeps no read-only attribute on folders, which Windows keeps as a mark.
bool KeepsFolderReadOnlyMark() {
    // Wine's ntdll exports this function and that of Windows does not.
    return !::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
}

class FileOperationsTest : public testing::Test {
protected:
    TemporaryFolder folder_;
};

// The source is checked after both refusals, so a move that failed but had already touched either
// file would show.
TEST_F(FileOperationsTest, MoveNeverReplacesAFileOrFolder) {
    const fs::path from = folder_.Path() / L"answer.tmp";
    const fs::path file = folder_.Path() / L"answer.zip";
    const fs::path folder = folder_.Path() / L"taken";
    WriteText(from, "new");
    WriteText(file, "old");
    fs::create_directory(folder);
    for (const fs::path& taken : {file, folder}) {
        SCOPED_TRACE(taken.string());
        EXPECT_EQ(MoveWithoutReplacing(from.wstring(), taken.wstring()),
                  static_cast<unsigned long>(ERROR_ALREADY_EXISTS));
    }
    EXPECT_EQ(ContentOf(from), "new");
    EXPECT_EQ(ContentOf(file), "old");

    // The same source moves once the name is free, so the refusals left it usable.
    const fs::path free = folder_.Path() / L"解答.zip";
    EXPECT_EQ(MoveWithoutReplacing(from.wstring(), free.wstring()), 0u);
    EXPECT_EQ(ContentOf(free), "new");
    EXPECT_FALSE(fs::exists(from));
}

// More than one piece of the unbuffered read, and an end that is no multiple of a sector.
TEST_F(FileOperationsTest, FlushedFileReadsBackPastTheCacheWhole) {
    const fs::path file = folder_.Path() / L"answer.zip";
    // 1,049,576 bytes: the 1,000 beyond the megabyte are no multiple of 512, the smallest usual
    // sector.
    std::string text(1024 * 1024 + 1000, '\0');
    // The pattern repeats every 251 bytes, which fits no power of two, so a piece that is shifted,
    // repeated or swapped gives a different text.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(i * 7 % 251);
    WriteText(file, text);
    EXPECT_EQ(FlushFileToDisk(file.wstring()), 0u);
    std::string read;
    int pieces = 0;
    EXPECT_EQ(ReadPastCache(file.wstring(),
                            [&](std::string_view piece) {
                                read += piece;
                                ++pieces;
                            }),
              0u);
    EXPECT_EQ(read, text);
    // The text alone would also match if everything came in one piece; the count shows that the
    // read was split.
    EXPECT_EQ(pieces, 2);
}

TEST_F(FileOperationsTest, MissingFileOrFolderIsAnError) {
    // The parent folder is missing too, which is why the error is about the path and not about the
    // file.
    const fs::path missing = folder_.Path() / L"missing" / L"answer.zip";
    EXPECT_EQ(FlushFileToDisk(missing.wstring()), static_cast<unsigned long>(ERROR_PATH_NOT_FOUND));
    EXPECT_NE(ReadPastCache(missing.wstring(), [](std::string_view) {}), 0u);
    EXPECT_NE(CheckFolderOf(missing.wstring()), 0u);
    // The file was never made, but its folder exists, and that is all this call asks about.
    EXPECT_EQ(CheckFolderOf((folder_.Path() / L"answer.zip").wstring()), 0u);
}

TEST_F(FileOperationsTest, MarksAreWrittenExactlyAndClearedOneByOne) {
    const fs::path file = folder_.Path() / L"a.csv";
    const fs::path folder = folder_.Path() / L"実技用";
    WriteText(file, "x");
    fs::create_directory(folder);
    struct Case {
        const char* name;
        bool readOnly;
        bool hidden;
        DWORD expected;
    };
    // Each row starts from the marks the row before left. The second must therefore take hidden
    // away again, the third swap one mark for the other, and the last clear what remains.
    const Case cases[] = {
        {"both", true, true, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN},
        {"read-only", true, false, FILE_ATTRIBUTE_READONLY},
        {"hidden", false, true, FILE_ATTRIBUTE_HIDDEN},
        {"none", false, false, 0},
    };
    constexpr DWORD kMarks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    for (const fs::path& path : {file, folder}) {
        for (const Case& row : cases) {
            SCOPED_TRACE(path.string() + " " + row.name);
            ASSERT_TRUE(WriteMarks(path.wstring(), row.readOnly, row.hidden));
            // For a folder on Wine only the hidden bit is compared: the read-only row then expects
            // 0, as READONLY & HIDDEN is 0.
            const DWORD compared =
                path == folder && !KeepsFolderReadOnlyMark() ? FILE_ATTRIBUTE_HIDDEN : kMarks;
            EXPECT_EQ(Attributes(path) & compared, row.expected & compared);
        }
    }
    // The system's own marks stay.
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(WriteMarks(file.wstring(), true, true));
    // The flags choose which marks to take away, so hidden stays here although it is set.
    EXPECT_TRUE(ClearMarks(file.wstring(), true, false));
    EXPECT_EQ(Attributes(file), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM |
                                                   FILE_ATTRIBUTE_HIDDEN));
    EXPECT_TRUE(ClearMarks(file.wstring(), true, true));
    EXPECT_EQ(Attributes(file), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_SYSTEM));

    const fs::path missing = folder_.Path() / L"missing";
    // No mark is asked for, yet a missing path still counts as a failure.
    EXPECT_FALSE(WriteMarks(missing.wstring(), false, false));
    EXPECT_FALSE(ClearMarks(missing.wstring(), true, true));
}

// A tree with files at three depths and an empty folder. tree_ can use folder_ because the base
// class is constructed first.
class TreeRemovalTest : public FileOperationsTest {
protected:
    void SetUp() override {
        fs::create_directories(tree_ / L"問1" / L"図");
        fs::create_directories(tree_ / L"empty");
        WriteText(tree_ / L"問1" / L"図" / L"1.png", "png");
        WriteText(tree_ / L"問1" / L"編集1.xlsx", "xlsx");
        WriteText(tree_ / L"a.csv", "csv");
    }

    const fs::path tree_ = folder_.Path() / L"実技用";
};

TEST_F(TreeRemovalTest, RemovesEveryFileAndFolder) {
    EXPECT_EQ(RemoveTree(tree_), 0u);
    EXPECT_FALSE(fs::exists(tree_));
}

TEST_F(TreeRemovalTest, StopsAtAReadOnlyFileAndAFolderThatIsNotEmpty) {
    const fs::path locked = tree_ / L"問1" / L"編集1.xlsx";
    ASSERT_TRUE(WriteMarks(locked.wstring(), true, false));
    // In 問1 the subfolder goes first, then the read-only file is refused, so 問1 and the tree stay.
    // Whether the folder named empty is already gone depends on the order of iteration, so it is
    // not checked.
    EXPECT_EQ(RemoveTree(tree_), static_cast<unsigned long>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(fs::exists(locked));
    EXPECT_FALSE(fs::exists(tree_ / L"問1" / L"図")) << "what was removed stays removed";
    EXPECT_EQ(DeleteEmptyFolder(tree_.wstring()), static_cast<unsigned long>(ERROR_DIR_NOT_EMPTY));

    ASSERT_TRUE(ClearMarks(locked.wstring(), true, false));
    // A second run takes up what the first left, so removal can be repeated after a failure.
    EXPECT_EQ(RemoveTree(tree_), 0u);
    EXPECT_FALSE(fs::exists(tree_));
}

TEST_F(TreeRemovalTest, StopsAtAFileAnotherProcessHoldsOpen) {
    const fs::path held = tree_ / L"a.csv";
    // Sharing only reading leaves out deletion, so a delete meets a sharing violation, not a
    // denied access.
    PeerProcess holder({L"hold", held.wstring(), L"read"});
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(DeleteEntry(held.wstring()), static_cast<unsigned long>(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(fs::exists(held));
    holder.Kill();
    EXPECT_EQ(RemoveTree(tree_), 0u);
}

TEST_F(TreeRemovalTest, RemovesALinkToAFolderAndNotWhatItPointsTo) {
    const fs::path outside = folder_.Path() / L"outside";
    fs::create_directory(outside);
    WriteText(outside / L"keep.txt", "keep");
    const fs::path link = tree_ / L"link";
    if (!MakeFolderLink(link, outside))
        GTEST_SKIP() << "no folder links here";
    EXPECT_EQ(DeleteEntry(link.wstring()), 0u);
    // symlink_status looks at the link itself; a plain exists would follow it and answer for the
    // target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(ContentOf(outside / L"keep.txt"), "keep");
}

TEST_F(FileOperationsTest, WriteRightsAreWhatTheFileSystemAllows) {
    const fs::path file = folder_.Path() / L"system.ini";
    const fs::path readOnly = folder_.Path() / L"shiken.ini";
    const fs::path held = folder_.Path() / L"a.csv";
    WriteText(file, "x");
    WriteText(readOnly, "x");
    WriteText(held, "x");
    ASSERT_TRUE(WriteMarks(readOnly.wstring(), true, false));
    PeerProcess holder({L"hold", held.wstring(), L"none"});
    ASSERT_TRUE(holder.Ready());
    struct Case {
        const char* name;
        fs::path path;
        PathRights expected;
    };
    // The held file counts as writable although its holder shares nothing: the answer is about
    // rights, not about whether an open would succeed at this moment. A missing file has no right
    // at all, even in a folder that can be written to.
    const Case cases[] = {
        {"file", file, {true, false, true}},
        {"read-only file", readOnly, {true, true, false}},
        {"file another process holds", held, {true, false, true}},
        {"folder", folder_.Path(), {true, false, true}},
        {"missing", folder_.Path() / L"missing.ini", {false, false, false}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const PathRights rights = ReadPathRights(row.path.wstring());
        EXPECT_EQ(rights.Exists, row.expected.Exists);
        EXPECT_EQ(rights.ReadOnly, row.expected.ReadOnly);
        EXPECT_EQ(rights.Writable, row.expected.Writable);
    }
    // Windows refuses an ordinary delete of a read-only file, so the mark comes off before the
    // test ends.
    ClearMarks(readOnly.wstring(), true, false);
}

// Registered for this user, which comes before the machine's registration.
class RegisteredVersionTest : public testing::Test {
protected:
    // CurVer under a version-independent name holds the name of the current version. REG_SZ data
    // is counted in bytes with its closing zero, hence size() + 1 times the character size.
    void Register(const std::wstring& currentVersion) {
        const std::wstring key = L"Software\\Classes\\" + app_ + L"\\CurVer";
        ASSERT_EQ(::RegSetKeyValueW(
                      HKEY_CURRENT_USER, key.c_str(), nullptr, REG_SZ, currentVersion.c_str(),
                      static_cast<DWORD>((currentVersion.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\Classes\\" + app_).c_str());
    }

    // Unique for each test object, so no real application's registration is read or deleted, and
    // TearDown removes the whole key.
    const std::wstring app_ = UniqueName(L"KdTest.") + L".Application";
};

TEST_F(RegisteredVersionTest, NumberedCurrentVersionGivesItsMajorVersion) {
    // A current version ending in .16 comes out as 16.0.
    Register(app_ + L".16");
    EXPECT_EQ(RegisteredApplicationVersion(app_), L"16.0");
}

TEST_F(RegisteredVersionTest, UnregisteredOrUnnumberedGivesNothing) {
    EXPECT_EQ(RegisteredApplicationVersion(app_), L"");
    // Now CurVer exists but ends in .Application, so this is a different case from the missing key
    // above.
    Register(app_);
    EXPECT_EQ(RegisteredApplicationVersion(app_), L"") << "no number after the last dot";
    EXPECT_EQ(RegisteredApplicationVersion(L""), L"");
}

class PinnedFoldersTest : public FileOperationsTest {
protected:
    // WriteNewFile takes no content: it calls the producer with a sink, and what the producer
    // passes to the sink becomes the file. Here that is a single piece.
    void Write(const PinnedFolders& folders, const std::wstring& name, const std::string& text) {
        folders.WriteNewFile(name, kLastWriteMs,
                             [&](const PinnedFolders::Sink& sink) { sink(text); });
    }

    // 2024-02-29 12:34:56 UTC: 19782 days after 1970-01-01, plus 45296 seconds.
    static constexpr std::int64_t kLastWriteMs = 19'782LL * 86'400'000 + 45'296'000;
    const fs::path base_ = folder_.Path() / L"out";
};

TEST_F(PinnedFoldersTest, MakesTheMissingFoldersAndANewFileWithItsTime) {
    fs::create_directory(base_);
    {
        // The block ends the pinning before the file is looked at.
        const PinnedFolders folders(base_.wstring(), {L"問1", L"図"});
        Write(folders, L"1.png", "png");
    }
    const fs::path file = base_ / L"問1" / L"図" / L"1.png";
    EXPECT_EQ(ContentOf(file), "png");
    // A temporary name left beside the file would show as a second entry.
    EXPECT_EQ(EntriesOf(file.parent_path()), std::vector<fs::path>{L"1.png"});
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data));
    // A FILETIME counts 100-nanosecond ticks since 1601 in two 32-bit halves.
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime);
    // The subtracted number is the ticks from 1601 to 1970, and 10,000 ticks make a millisecond:
    // 133,536,836,960,000,000 becomes 1,709,210,096,000.
    EXPECT_EQ((ticks - 116'444'736'000'000'000) / 10'000, kLastWriteMs);
}

TEST_F(PinnedFoldersTest, ExistingNameOrFailingProducerLeavesNothingBehind) {
    fs::create_directory(base_);
    WriteText(base_ / L"a.csv", "old");
    // With no folders below it, base_ itself is where the files go.
    const PinnedFolders folders(base_.wstring(), {});
    try {
        Write(folders, L"a.csv", "new");
        ADD_FAILURE() << "an existing file was written";
    } catch (const FolderStepError& error) {
        EXPECT_EQ(error.Reason, FolderStepError::Kind::Exists);
        // Steps count from 1 and the file name follows the folders, so with no folders the file is
        // step 1.
        EXPECT_EQ(error.Step, 1u);
    }
    // The producer fails after part of the content was handed over. Its own exception must come
    // through unchanged, and the half-written b.csv must be gone.
    EXPECT_THROW(folders.WriteNewFile(L"b.csv", std::nullopt,
                                      [](const PinnedFolders::Sink& sink) {
                                          sink("half");
                                          throw std::runtime_error("archive broken");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(ContentOf(base_ / L"a.csv"), "old");
    EXPECT_EQ(EntriesOf(base_), std::vector<fs::path>{L"a.csv"});
}

TEST_F(PinnedFoldersTest, FileInTheWayOfAFolderIsNamedByItsStep) {
    fs::create_directories(base_ / L"問1");
    WriteText(base_ / L"問1" / L"図", "file");
    try {
        PinnedFolders(base_.wstring(), {L"問1", L"図", L"sub"});
        ADD_FAILURE() << "a file was taken for a folder";
    } catch (const FolderStepError& error) {
        EXPECT_EQ(error.Reason, FolderStepError::Kind::FileInTheWay);
        // 問1 is step 1 and passes; 図, the second name, is the file.
        EXPECT_EQ(error.Step, 2u);
    }
    EXPECT_FALSE(fs::exists(base_ / L"問1" / L"sub"));
}

// What keeps a link from being put in place of a folder while files are written into it.
TEST_F(PinnedFoldersTest, AHeldFolderCannotBeRenamedOrRemoved) {
    fs::create_directory(base_);
    // Not used again by name, but its lifetime is what holds the folder through the calls below.
    const PinnedFolders folders(base_.wstring(), {L"問1"});
    const fs::path held = base_ / L"問1";
    EXPECT_FALSE(::MoveFileExW(held.c_str(), (base_ / L"moved").c_str(), 0));
    // The folder is empty, so only the hold can make this fail.
    EXPECT_FALSE(::RemoveDirectoryW(held.c_str()));
    EXPECT_TRUE(fs::is_directory(held));
}

TEST_F(PinnedFoldersTest, LinkInTheWayIsRefused) {
    const fs::path outside = folder_.Path() / L"outside";
    fs::create_directories(outside);
    fs::create_directory(base_);
    if (!MakeFolderLink(base_ / L"問1", outside))
        GTEST_SKIP() << "no folder links here";
    try {
        PinnedFolders(base_.wstring(), {L"問1"});
        ADD_FAILURE() << "a link was followed";
    } catch (const FolderStepError& error) {
        EXPECT_EQ(error.Reason, FolderStepError::Kind::LinkInTheWay);
        EXPECT_EQ(error.Step, 1u);
    }
    // The target is still empty, so nothing was made through the link before it was refused.
    EXPECT_TRUE(EntriesOf(outside).empty());
}

}  // namespace
}  // namespace kd::win32::test
