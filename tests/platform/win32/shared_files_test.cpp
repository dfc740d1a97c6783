/*
 * Checks updating, reading and appending to whole files, alone and against a peer process working
 * on the same file. The tests with two processes wait until the peer reports ready and then work
 * alongside it. Lines that carry a label and a running number show afterwards whether one was
 * lost, repeated, torn or out of order. The other tests cover failures, file attributes and the
 * header of a new file. The fixture gives each test a temporary folder of its own.
 */
#include "platform/win32/shared_files.h"
#include "peer_commands.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace kd::win32::test {
namespace {

// The peer gets this number on its command line and ExpectEveryLineOnceInOrder counts on it, so
// both writers must take exactly this many turns.
constexpr int kTurns = 150;

// Splits at `end`, which must not be empty, or the search would stay in one place. An empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(end, start)) != std::string::npos;
         start = found + end.size()) {
        lines.push_back(text.substr(start, found - start));
    }
    // After the loop `start` is just past the last line end. For "a\nb" it is 2 of 3 characters,
    // so the unfinished "b" fails the test.
    EXPECT_EQ(start, text.size()) << "a line without its end";
    return lines;
}

// Every label's lines once each, in the order that label wrote them.
void ExpectEveryLineOnceInOrder(const std::vector<std::string>& lines,
                                const std::vector<std::string>& labels) {
    // The total catches lines that match no label, such as one torn at its start, which the loop
    // below passes over.
    EXPECT_EQ(lines.size(), labels.size() * kTurns);
    for (const std::string& label : labels) {
        int next = 0;
        for (const std::string& line : lines) {
            // How the labels interleave does not matter: "peer 0", "here 0", "peer 1" is in order
            // for both. The space keeps a label from matching a longer one that begins with it.
            if (line.rfind(label + " ", 0) == 0) {
                // The number rises with each line found, so after a lost "here 3" the lines behind
                // it fail as well.
                EXPECT_EQ(line, label + " " + std::to_string(next)) << "lost or torn";
                ++next;
            }
        }
        EXPECT_EQ(next, kTurns) << label;
    }
}

class SharedFilesTest : public testing::Test {
protected:
    std::string Content() {
        std::string content;
        EXPECT_TRUE(ReadWholeFile(file_.wstring(), content));
        return content;
    }

    TemporaryFolder folder_;
    // Declared after folder_, because its value is built from the folder's path and members are
    // initialised in the order of their declaration.
    const std::filesystem::path file_ = folder_.Path() / L"setup.ini";
};

TEST_F(SharedFilesTest, TwoProcessesUpdatingOneFileLoseNothing) {
    // The file does not exist yet, so either process may be the one that creates it.
    PeerProcess peer({L"update", file_.wstring(), std::to_wstring(kTurns), L"peer"});
    ASSERT_TRUE(peer.Ready());
    for (int i = 0; i < kTurns; ++i) {
        const std::string line = "here " + std::to_string(i) + "\n";
        ASSERT_EQ(UpdateWholeFile(file_.wstring(),
                                  [&](const std::string& content) { return content + line; }),
                  0u);
    }
    EXPECT_EQ(peer.WaitForExit(), 0u);
    ExpectEveryLineOnceInOrder(Lines(Content(), "\n"), {"here", "peer"});
}

// The peer dies in the middle of its updates, perhaps holding its turn: the next update gets it.
TEST_F(SharedFilesTest, UpdaterKilledMidwayLeavesAWholeFileAndTheTurnFree) {
    // So many turns that the peer should still be at work when it is killed.
    PeerProcess peer({L"update", file_.wstring(), L"1000000", L"peer"});
    ASSERT_TRUE(peer.Ready());
    ASSERT_TRUE(ServeMessagesUntil([&] {
        std::string content;
        // Waits until the peer is well under way: the lines "peer 0" to "peer 99" make 790 bytes,
        // so it takes 124 lines to pass 1000.
        return ReadWholeFile(file_.wstring(), content) && content.size() > 1000;
    }));
    peer.Kill();
    ASSERT_EQ(UpdateWholeFile(file_.wstring(),
                              [](const std::string& content) { return content + "here 0\n"; }),
              0u);
    const std::vector<std::string> lines = Lines(Content(), "\n");
    ASSERT_GE(lines.size(), 2u);
    // Line i has to carry the number i: the kill may cut the sequence short but must leave no gap
    // and no half line. Only the last line comes from here.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        ASSERT_EQ(lines[i], "peer " + std::to_string(i));
    EXPECT_EQ(lines.back(), "here 0");
}

TEST_F(SharedFilesTest, ChangeThatThrowsLeavesTheFileAndNoOtherBehind) {
    ASSERT_EQ(UpdateWholeFile(file_.wstring(), [](const std::string&) { return "old"; }), 0u);
    // The lambda names its return type because it has no return statement to deduce it from.
    EXPECT_THROW(UpdateWholeFile(file_.wstring(),
                                 [](const std::string&) -> std::string {
                                     throw std::runtime_error("no memory");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(Content(), "old");
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        entries.push_back(entry.path());
    // The only entry may be the file itself, which shows that the failed update left no temporary
    // file.
    EXPECT_EQ(entries, std::vector<std::filesystem::path>{file_});
    // Would not succeed if the exception had left the turn taken.
    EXPECT_EQ(UpdateWholeFile(file_.wstring(), [](const std::string& old) { return old + "+"; }),
              0u)
        << "the turn was given back";
}

TEST_F(SharedFilesTest, ReaderFindsTheOldOrTheNewContentNeverAPart) {
    const std::string first(kPeerRewriteSize, 'A');
    ASSERT_EQ(UpdateWholeFile(file_.wstring(), [&](const std::string&) { return first; }), 0u);
    PeerProcess peer({L"rewrite", file_.wstring(), std::to_wstring(kTurns)});
    ASSERT_TRUE(peer.Ready());
    // The letters met so far. The test expects two, the 'A' put there first and one other, so the
    // peer may write only one further letter.
    std::set<char> seen;
    int reads = 0;
    // Reads for as long as the peer lives, to meet as many replacements as possible.
    while (peer.Running()) {
        std::string content;
        ASSERT_TRUE(ReadWholeFile(file_.wstring(), content)) << "the file was missing for a moment";
        // Comes before the comparison, which calls front() and so needs at least one character.
        ASSERT_EQ(content.size(), kPeerRewriteSize);
        ASSERT_TRUE(content == std::string(kPeerRewriteSize, content.front())) << "torn";
        seen.insert(content.front());
        ++reads;
    }
    EXPECT_EQ(peer.WaitForExit(), 0u);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(seen.size(), 2u) << "the reads met both contents";
    EXPECT_TRUE(Content() == std::string(kPeerRewriteSize, 'A')) << "the last rewrite";
}

TEST_F(SharedFilesTest, UpdateCreatesAMissingFileAndLeavesNoTemporaryFile) {
    // A missing file reaches the change as empty content, so the result is exactly the text added.
    ASSERT_EQ(UpdateWholeFile(file_.wstring(),
                              [](const std::string& content) { return content + "[a]\r\n"; }),
              0u);
    EXPECT_EQ(Content(), "[a]\r\n");
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        entries.push_back(entry.path());
    EXPECT_EQ(entries, std::vector<std::filesystem::path>{file_});
}

// A hidden INI file stays hidden after an update: the marks go with the content.
TEST_F(SharedFilesTest, UpdateKeepsTheHiddenMark) {
    ASSERT_EQ(UpdateWholeFile(file_.wstring(), [](const std::string&) { return "old"; }), 0u);
    ASSERT_TRUE(::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(UpdateWholeFile(file_.wstring(), [](const std::string& old) { return old + "+"; }),
              0u);
    EXPECT_EQ(Content(), "old+");
    EXPECT_TRUE(::GetFileAttributesW(file_.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(SharedFilesTest, ReadOnlyFileIsRefusedAndKeptAsItWas) {
    ASSERT_EQ(UpdateWholeFile(file_.wstring(), [](const std::string&) { return "old"; }), 0u);
    // The mark is taken off again at the end, as a read-only file can stand in the way of removing
    // the folder.
    ASSERT_TRUE(::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_READONLY));
    bool changed = false;
    EXPECT_EQ(UpdateWholeFile(file_.wstring(),
                              [&](const std::string&) {
                                  changed = true;
                                  return std::string("new");
                              }),
              static_cast<unsigned long>(ERROR_ACCESS_DENIED));
    // The refusal has to come before the change is asked for its content.
    EXPECT_FALSE(changed);
    EXPECT_EQ(Content(), "old");
    ::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SharedFilesTest, MissingFolderOrFileIsAnError) {
    // Neither an update nor an append may create the missing folder.
    const std::wstring inMissing = (folder_.Path() / L"missing" / L"setup.ini").wstring();
    EXPECT_EQ(UpdateWholeFile(inMissing, [](const std::string&) { return "x"; }),
              static_cast<unsigned long>(ERROR_PATH_NOT_FOUND));
    std::string content;
    EXPECT_FALSE(ReadWholeFile(file_.wstring(), content));
    EXPECT_FALSE(AppendWholeLines(inMissing, "header\r\n", "line\r\n"));
    EXPECT_FALSE(AppendWholeLines(folder_.Path().wstring(), "header\r\n", "line\r\n"))
        << "a folder is no log";
}

TEST_F(SharedFilesTest, TwoProcessesAppendingKeepLinesWholeUnderOneHeader) {
    PeerProcess peer({L"append", file_.wstring(), std::to_wstring(kTurns), L"peer"});
    ASSERT_TRUE(peer.Ready());
    for (int i = 0; i < kTurns; ++i) {
        ASSERT_TRUE(AppendWholeLines(file_.wstring(), kPeerLogHeader,
                                     "here " + std::to_string(i) + "\r\n"));
    }
    EXPECT_EQ(peer.WaitForExit(), 0u);
    std::vector<std::string> lines = Lines(Content(), "\r\n");
    // Stops here when there are no lines, because front() and erase() need one.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "header");
    // Only the first header is taken out. A second one would make 301 lines instead of 300 and
    // fail the count.
    lines.erase(lines.begin());
    ExpectEveryLineOnceInOrder(lines, {"here", "peer"});
}

TEST_F(SharedFilesTest, AnExistingFileGetsNoHeaderEvenWhenEmpty) {
    // Leaves a file of zero bytes: the header goes with creating the file, not with finding it
    // empty.
    std::ofstream(file_).close();
    ASSERT_TRUE(AppendWholeLines(file_.wstring(), "header\r\n", "one\r\n"));
    ASSERT_TRUE(AppendWholeLines(file_.wstring(), "header\r\n", "two\r\n"));
    EXPECT_EQ(Content(), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace kd::win32::test
