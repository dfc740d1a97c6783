#include "platform/file_probe.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QDateTime kLastWrite(QDate(2024, 5, 10), QTime(10, 30, 15, 250));

class FileProbeTest : public testing::Test {
protected:
    void SetUp() override {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("answer");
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
    QProcess holder;
    holder.start(u"sh"_s, {u"-c"_s, u"exec 3<\"$0\" && echo ready && read line"_s, Path()});
    ASSERT_TRUE(holder.waitForStarted());
    while (!holder.canReadLine() && holder.waitForReadyRead(10000)) {
    }
    ASSERT_EQ(holder.readLine().trimmed(), "ready");

    EXPECT_FALSE(ExclusiveReadLastWriteTimes({Path()})[0].has_value());

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(ExclusiveReadLastWriteTimes({Path()})[0].has_value());
}

}  // namespace
}  // namespace kd
