/*
 * Checks the folder helpers against real files in a temporary folder: listing, deleting trees,
 * counting sub-folders and changing the read-only state. Each test builds its tree with Put, may
 * take write permission away with MakeReadOnly, calls one helper and then looks at the disk or the
 * returned list. Links and read-only entries get tests of their own because there a mistake would
 * reach files outside the tree or stop half-way.
 */
#include "common/folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// WriteUser reports the current user's access, which the superuser always has: it is cleared
// when setting permissions and ignored when reading them.
constexpr QFileDevice::Permissions kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

class FoldersTest : public testing::Test {
protected:
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    // Creates the file and its folders; an empty content gives an empty file.
    void Put(const QString& relative, const QByteArray& content = "x") {
        ASSERT_TRUE(QFileInfo(Path(relative)).dir().mkpath(u"."_s));
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The other permission bits stay, so a folder treated this way can still be entered and
    // listed, but a normal user can no longer add or remove entries in it.
    void MakeReadOnly(const QString& relative) {
        ASSERT_TRUE(
            QFile::setPermissions(Path(relative), QFile::permissions(Path(relative)) & ~kAnyWrite));
    }

    // Looks at the owner's bit and not at effective access, so the answer is the same when the
    // tests run as superuser.
    bool IsWritable(const QString& relative) const {
        return QFile::permissions(Path(relative)).testFlag(QFileDevice::WriteOwner);
    }

    QTemporaryDir dir_;
};

TEST_F(FoldersTest, AddTrailingBackslash) {
    // The separator added is a forward slash. One already there is not doubled, and an empty name
    // becomes "/" alone.
    EXPECT_EQ(AddTrailingBackslash(u"a/b"_s), u"a/b/"_s);
    EXPECT_EQ(AddTrailingBackslash(u"a/b/"_s), u"a/b/"_s);
    EXPECT_EQ(AddTrailingBackslash(QString()), u"/"_s);
}

TEST_F(FoldersTest, ListFilesKeepsNonEmptyVisibleFilesSortedIgnoringCase) {
    Put(u"answers/empty.txt"_s, QByteArray());
    Put(u"answers/.~lock.a.xlsx#"_s);
    Put(u"answers/B.txt"_s);
    Put(u"answers/a.txt"_s);

    QStringList list;
    ListFiles(Path(u"answers"_s), true, false, list);

    // The empty file and the one whose name starts with a dot are left out. Comparing by character
    // code would put B.txt before a.txt, so this order proves that case is ignored.
    EXPECT_EQ(list, QStringList({Path(u"answers/a.txt"_s), Path(u"answers/B.txt"_s)}));
}

TEST_F(FoldersTest, ListFilesEntersSubFoldersHiddenOnesTooAndSortsTheWholeList) {
    Put(u"answers/Z.txt"_s);
    Put(u"answers/sub/deeper/A.txt"_s);
    Put(u"answers/sub/b.txt"_s);
    Put(u"answers/.hid/c.txt"_s);
    Put(u"answers/read-only.txt"_s);
    MakeReadOnly(u"answers/read-only.txt"_s);

    struct Row {
        const char* name;
        bool recurse;
        QStringList expected;
    };
    // Hidden files are skipped but hidden folders are entered, hence .hid/c.txt. The list is
    // sorted as a whole by path: Z.txt of the top folder comes after the files of sub, not before
    // them.
    const Row rows[] = {
        {"recursive",
         true,
         {Path(u"answers/.hid/c.txt"_s), Path(u"answers/read-only.txt"_s),
          Path(u"answers/sub/b.txt"_s), Path(u"answers/sub/deeper/A.txt"_s),
          Path(u"answers/Z.txt"_s)}},
        {"top folder only", false, {Path(u"answers/read-only.txt"_s), Path(u"answers/Z.txt"_s)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList list;
        // The folder is given with a trailing slash here and without one in the other tests; the
        // entries must have a single slash either way.
        ListFiles(Path(u"answers"_s) + u'/', row.recurse, false, list);
        EXPECT_EQ(list, row.expected);
    }
    // With clearing off, listing must leave the permissions as they were.
    EXPECT_FALSE(IsWritable(u"answers/read-only.txt"_s));
}

TEST_F(FoldersTest, ListFilesClearingMakesEveryEntryWritable) {
    Put(u"answers/sub/a.txt"_s);
    MakeReadOnly(u"answers/sub/a.txt"_s);
    MakeReadOnly(u"answers/sub"_s);

    QStringList list;
    ListFiles(Path(u"answers"_s), true, true, list);

    EXPECT_EQ(list, QStringList({Path(u"answers/sub/a.txt"_s)}));
    // The folder itself is made writable as well, although the list names files only.
    EXPECT_TRUE(IsWritable(u"answers/sub"_s));
    EXPECT_TRUE(IsWritable(u"answers/sub/a.txt"_s));
}

TEST_F(FoldersTest, ListFilesDoesNotFollowALinkedFolder) {
    Put(u"outside/secret.txt"_s);
    Put(u"answers/a.txt"_s);
    ASSERT_TRUE(QFile::link(Path(u"outside"_s), Path(u"answers/link"_s)));

    QStringList list;
    ListFiles(Path(u"answers"_s), true, false, list);

    // Had the link been followed, the list would also hold answers/link/secret.txt.
    EXPECT_EQ(list, QStringList({Path(u"answers/a.txt"_s)}));
}

TEST_F(FoldersTest, ListFilesMaskMatchesNamesIgnoringCase) {
    Put(u"answers/a.TXT"_s);
    Put(u"answers/b.xlsx"_s);

    QStringList list;
    ListFiles(Path(u"answers"_s), true, false, list, u"*.txt"_s);

    EXPECT_EQ(list, QStringList({Path(u"answers/a.TXT"_s)}));
}

// The tree mixes the cases that a simple listing would miss or fail on: a hidden file, a read-only
// file, nested folders and an empty folder. The top folder must go too.
TEST_F(FoldersTest, DeleteFolderTreeRemovesEverythingInside) {
    Put(u"answers/a.txt"_s);
    Put(u"answers/.hidden"_s);
    Put(u"answers/sub/deeper/b.txt"_s);
    Put(u"answers/sub/read-only.txt"_s);
    MakeReadOnly(u"answers/sub/read-only.txt"_s);
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"answers/empty"_s));

    DeleteFolderTree(Path(u"answers"_s));

    EXPECT_FALSE(QFileInfo::exists(Path(u"answers"_s)));
}

TEST_F(FoldersTest, DeleteFolderTreeRemovesALinkButNotWhatItPointsTo) {
    Put(u"outside/keep.txt"_s);
    Put(u"answers/a.txt"_s);
    ASSERT_TRUE(QFile::link(Path(u"outside"_s), Path(u"answers/link"_s)));

    DeleteFolderTree(Path(u"answers"_s));

    EXPECT_FALSE(QFileInfo::exists(Path(u"answers"_s)));
    EXPECT_TRUE(QFileInfo::exists(Path(u"outside/keep.txt"_s)));
}

TEST_F(FoldersTest, DeleteFolderTreeOfAnEmptyNameDoesNothing) {
    // An empty name returns quietly, whereas a named folder that is missing raises an error, as
    // the next but one test shows.
    EXPECT_NO_THROW(DeleteFolderTree(QString()));
}

TEST_F(FoldersTest, DeleteFolderTreeReportsTheSystemError) {
    const QString missing = Path(u"missing"_s);
    try {
        DeleteFolderTree(missing);
        FAIL() << "no error raised";
    } catch (const FolderDeleteError& error) {
        EXPECT_EQ(error.Path(), missing);
        // The expected text is taken from strerror because its wording depends on the system and
        // the locale.
        EXPECT_EQ(error.Text(), QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
}

// On Unix, removing a file needs write permission on its folder, not on the file. With b
// read-only, two.txt cannot be deleted, and the error must come out instead of being passed over.
// The superuser is not bound by this, hence the skip.
TEST_F(FoldersTest, DeleteFolderTreeStopsAtAnEntryItCannotDelete) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    Put(u"answers/a/one.txt"_s);
    Put(u"answers/b/two.txt"_s);
    MakeReadOnly(u"answers/b"_s);

    EXPECT_THROW(DeleteFolderTree(Path(u"answers"_s)), FolderDeleteError);

    EXPECT_TRUE(QFileInfo::exists(Path(u"answers/b/two.txt"_s)));
    // Gives write permission back so that the temporary folder can be removed with its content
    // when the fixture ends.
    ASSERT_TRUE(QFile::setPermissions(
        Path(u"answers/b"_s), QFile::permissions(Path(u"answers/b"_s)) | QFileDevice::WriteOwner));
}

TEST_F(FoldersTest, CountSubFoldersCountsFoldersOnly) {
    Put(u"mondai/1/a.html"_s);
    Put(u"mondai/.2/a.html"_s);
    Put(u"mondai/index.html"_s);

    // Folders 1 and .2 count, the hidden one included, and index.html does not. A missing folder
    // counts as 0 and raises no error.
    EXPECT_EQ(CountSubFolders(Path(u"mondai/"_s)), 2);
    EXPECT_EQ(CountSubFolders(Path(u"missing/"_s)), 0);
}

TEST_F(FoldersTest, SetPathAttributesSetsOrClearsReadOnly) {
    Put(u"file.txt"_s);
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"folder"_s));

    SetPathAttributes(Path(u"file.txt"_s), PathAttribute::ReadOnly);
    EXPECT_FALSE(QFile::permissions(Path(u"file.txt"_s)) & kWriteBits);
    SetPathAttributes(Path(u"file.txt"_s), {});
    EXPECT_TRUE(IsWritable(u"file.txt"_s));

    // Folders are passed with a trailing slash here, and the helper must accept that form.
    SetPathAttributes(Path(u"folder/"_s), PathAttribute::ReadOnly);
    EXPECT_FALSE(IsWritable(u"folder"_s));
    SetPathAttributes(Path(u"folder/"_s), {});
    EXPECT_TRUE(IsWritable(u"folder"_s));
}

TEST_F(FoldersTest, SetPathAttributesLeavesTheOwnExecutableAlone) {
    const QString executable = QCoreApplication::applicationFilePath();
    const QFileDevice::Permissions before = QFile::permissions(executable);

    SetPathAttributes(executable, PathAttribute::ReadOnly);
    const QFileDevice::Permissions after = QFile::permissions(executable);
    // The permissions are put back before the comparison, so the test program does not stay
    // read-only even when the check fails.
    QFile::setPermissions(executable, before);

    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace kd
