/*
 * Checks that moving a finished archive to its final path either succeeds completely or changes
 * nothing. Within one file system a rename can do this, but across two the bytes have to be
 * copied, so both cases run, the second on a small mounted disk. After success only the target
 * exists; after failure the source is intact, an earlier target is untouched and no temporary file
 * remains. TemporaryPathFor is tested for the form of the names that unfinished files carry.
 */
#include "package/archive_move.h"

#include "answer_files.h"
#include "package/encrypted_archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// An unreadable or missing file gives an empty array, which cannot equal the non-empty archives
// compared here.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The exam folder with its temporary archive, and a destination folder on the same file system or,
// where this process may mount one, on a file system of its own.
class ArchiveMoveTest : public testing::Test {
protected:
    QString Source() const { return exam_.filePath(u"temp.zip"_s); }

    QTemporaryDir exam_;
    QTemporaryDir parent_;
};

TEST_F(ArchiveMoveTest, ArchiveArrivesWholeAndOnlyThere) {
    // 17 bytes repeated 200000 times make 3.4 MB, which fits the 16 MiB disk. The move does not
    // depend on valid archive content.
    const QByteArray archive = QByteArray("PK archive bytes ").repeated(200000);
    // The plain case runs first, so it is covered even where mounting is not permitted and the
    // second round skips.
    for (const bool otherFileSystem : {false, true}) {
        SCOPED_TRACE(otherFileSystem ? "other file system" : "same file system");
        std::optional<SmallFileSystem> disk;
        QString destination = parent_.path();
        if (otherFileSystem) {
            disk.emplace(16 * 1024 * 1024);
            if (!disk->Mounted())
                GTEST_SKIP() << "this process may not mount a file system";
            destination = disk->Path();
        }
        PutFile(Source(), archive);
        // Read and write for the owner and read for the group: a copy has to carry these over, as
        // it would not get them by chance from usual defaults.
        QFile::setPermissions(Source(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QString target = destination + u"/12345_EL［K］提出用答案(1).kdz"_s;

        MoveArchiveIntoPlace(Source(), target);
        EXPECT_TRUE(Content(target) == archive);
        // Qt also reports what the current user may do, which depends on who runs the test, so
        // those bits are masked out.
        const QFile::Permissions ownerGroupOther =
            ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        EXPECT_EQ(QFile::permissions(target) & ownerGroupOther,
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)
            << "as the archive was written";
        EXPECT_FALSE(QFileInfo::exists(Source()));
        EXPECT_EQ(FilesIn(destination), QStringList{QFileInfo(target).fileName()})
            << "no temporary file is left";
    }
}

TEST_F(ArchiveMoveTest, FailureKeepsTheSourceAndLeavesNothingBehind) {
    struct Row {
        const char* name;
        bool otherFileSystem;
        bool targetExists;
        bool destinationMissing;
    };
    // When the target exists the archive is only 1000 bytes, so space cannot be the cause.
    // Otherwise it is 3 MiB, three times the size of the 1 MiB disk.
    const Row rows[] = {
        {"target exists, same file system", false, true, false},
        {"target exists, other file system", true, true, false},
        {"destination folder missing, other file system", true, false, true},
        {"destination full", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<SmallFileSystem> disk;
        QString destination = parent_.path();
        if (row.otherFileSystem) {
            disk.emplace(1024 * 1024);
            if (!disk->Mounted())
                GTEST_SKIP() << "this process may not mount a file system";
            destination = disk->Path();
        }
        // Larger than the small file system when it is to be full.
        const QByteArray archive(row.targetExists ? 1000 : 3 * 1024 * 1024, 'z');
        PutFile(Source(), archive);
        const QString target =
            destination + (row.destinationMissing ? u"/missing"_s : QString()) + u"/package.kdz"_s;
        if (row.targetExists)
            PutFile(target, "an earlier package");

        try {
            MoveArchiveIntoPlace(Source(), target);
            // Records the failure without leaving the loop, so the checks below and the remaining
            // rows still run.
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_TRUE(error.Text().contains(u"package.kdz"_s)) << error.Text().toStdString();
        }
        // Compared as a truth value, so a failure does not print megabytes of content.
        EXPECT_TRUE(Content(Source()) == archive) << "the archive stays where it was";
        EXPECT_EQ(FilesIn(destination),
                  row.targetExists ? QStringList{u"package.kdz"_s} : QStringList());
        if (row.targetExists)
            EXPECT_EQ(Content(target), "an earlier package");
        QFile::remove(target);
    }
}

// The temporary stays in the folder of the final path, so renaming one to the other does not cross
// file systems. Six characters out of 36 allow about 2.2 billion endings, and two calls for the
// same path must differ.
TEST(TemporaryPathTest, FinalPathADotAndSixCharacters) {
    const QString first = TemporaryPathFor(u"/exam/system/temp.zip"_s);
    EXPECT_TRUE(
        QRegularExpression(u"^/exam/system/temp\\.zip\\.[0-9a-z]{6}$"_s).match(first).hasMatch())
        << first.toStdString();
    EXPECT_NE(TemporaryPathFor(u"/exam/system/temp.zip"_s), first);
}

}  // namespace
}  // namespace kd
