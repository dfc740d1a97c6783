/*
 * Checks the probe that reads a file's last write time only if nobody else holds the file. The
 * fixture writes a document with a fixed time, and the tests then hold it open from another
 * process or put an office lock file beside it and look whether the time is still given. Results
 * come back in the order of the paths asked for, with an empty optional for a refused one.
 */
#include "platform/file_probe.h"

#include "support/office_stand_ins.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The 250 ms make the comparison fail if the time is cut to whole seconds.
const QDateTime kLastWrite(QDate(2024, 5, 10), QTime(10, 30, 15, 250));

class FileProbeTest : public testing::Test {
protected:
    void SetUp() override {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("answer");
        // Buffered data written at closing would change the modification time again, so it goes
        // out before the time is set.
        file.flush();
        ASSERT_TRUE(file.setFileTime(kLastWrite, QFileDevice::FileModificationTime));
    }

    QString Path() const { return dir_.filePath(u"売上集計.xlsx"_s); }

    QTemporaryDir dir_;
};

TEST_F(FileProbeTest, ReadsTheLastWriteTimeOfFilesNobodyHolds) {
    QDir(dir_.path()).mkdir(u"folder"_s);
    const auto times = ExclusiveReadLastWriteTimes(
        {Path(), dir_.filePath(u"missing.xlsx"_s), dir_.filePath(u"folder"_s)});
    ASSERT_EQ(times.size(), 3u);
    ASSERT_TRUE(times[0].has_value());
    EXPECT_EQ(*times[0], kLastWrite.toMSecsSinceEpoch());
    EXPECT_FALSE(times[1].has_value()) << "a missing file cannot be opened";
    EXPECT_FALSE(times[2].has_value()) << "a folder is no file";
    EXPECT_TRUE(ExclusiveReadLastWriteTimes({}).empty());
}

TEST_F(FileProbeTest, FileAnotherProcessHoldsOpenIsRefusedUntilItLetsGo) {
    FileHolder holder(Path());
    ASSERT_TRUE(holder.Holding());
    EXPECT_FALSE(ExclusiveReadLastWriteTimes({Path()})[0].has_value());

    holder.Release();
    EXPECT_TRUE(ExclusiveReadLastWriteTimes({Path()})[0].has_value());
}

TEST_F(FileProbeTest, OfficeLockFileCountsOnlyWhileTheSuiteRuns) {
    QFile lock(dir_.filePath(u".~lock.売上集計.xlsx#"_s));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(",user,host,10.05.2024 10:30,file:///root/.config/libreoffice/4;");
    lock.close();
    // A suite already running on this machine would make the lock file count, so this check is
    // left out then.
    if (!OfficeSuiteProcess::AnotherRuns())
        EXPECT_TRUE(ExclusiveReadLastWriteTimes({Path()})[0].has_value())
            << "a lock file left behind by a crash";

    OfficeSuiteProcess suite;
    ASSERT_TRUE(suite.Running());
    QFile other(dir_.filePath(u"売上集計2.xlsx"_s));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("answer");
    other.close();
    // Both files lie in the same folder while the suite runs, and only the one named in the lock
    // file may be refused.
    const auto times = ExclusiveReadLastWriteTimes({Path(), other.fileName()});
    EXPECT_FALSE(times[0].has_value());
    EXPECT_TRUE(times[1].has_value()) << "the lock file names one document only";

    // The suite still runs here, so it is the missing lock file alone that frees the document.
    ASSERT_TRUE(lock.remove());
    EXPECT_TRUE(ExclusiveReadLastWriteTimes({Path()})[0].has_value())
        << "the suite closed the document";
}

}  // namespace
}  // namespace kd
