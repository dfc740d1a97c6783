/*
 * Checks how the state of an exam part is kept as an end mark in its setup.ini, and how that mark
 * steers the choice of the next part. RecordPartEnd writes the mark, ReadPartStatus interprets it,
 * and FindNextPart skips parts that have one. The tests build the ini files themselves in a
 * temporary folder.
 */
#include "flow/part_status.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class PartStatusTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(dir_.path()); }

    // The part's folder must exist before this is called; the tests create it with mkpath first.
    void SetPart(int part, const QString& name, const QString& ended) {
        const QString path = ProgramPath(SetupIniPath(QString::number(part)));
        WriteIniFileString(path, u"基本情報"_s, u"部種名称"_s, true, name);
        WriteIniFileString(path, u"基本情報"_s, u"正常終了"_s, true, ended);
    }

    QTemporaryDir dir_;
};

TEST_F(PartStatusTest, ReadsTheEndMark) {
    struct Row {
        const char* name;
        QString ended;
        PartStatus expected;
    };
    // An empty mark means open and a capital T means time over; the other marks tried here, known
    // or not, read as finished.
    const Row rows[] = {
        {"not ended", QString(), PartStatus::Open},
        {"ended by the candidate", u"E"_s, PartStatus::Finished},
        {"time over", u"T"_s, PartStatus::TimeOver},
        {"any other mark counts as ended", u"X"_s, PartStatus::Finished},
        {"lower-case t is not time over", u"t"_s, PartStatus::Finished},
    };
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/1"_s));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetPart(1, u"知識試験"_s, row.ended);
        EXPECT_EQ(ReadPartStatus(u"1"_s), row.expected);
    }
}

TEST_F(PartStatusTest, MissingSetupReadsAsOpen) {
    EXPECT_EQ(ReadPartStatus(u"7"_s), PartStatus::Open);
}

TEST_F(PartStatusTest, NextPartIsTheFirstLaterOneNotEnded) {
    for (const char* part : {"system/1", "system/2", "system/3", "system/4"}) {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromLatin1(part)));
    }
    SetPart(1, u"知識試験"_s, QString());
    SetPart(2, u"実技試験A"_s, u"E"_s);
    SetPart(3, u"実技試験B"_s, u"T"_s);
    SetPart(4, u"実技試験C"_s, QString());

    // The search starts after the first argument and includes the second. Parts 2 and 3 carry E
    // and T, which both count as ended, so 4 is found; with a count of 3 nothing is left.
    EXPECT_EQ(FindNextPart(1, 4), 4);
    EXPECT_EQ(FindNextPart(1, 3), std::nullopt) << "parts beyond the count are not parts";
    EXPECT_EQ(FindNextPart(4, 4), std::nullopt);
    EXPECT_EQ(FindNextPart(2, 4), 4) << "earlier parts are never revisited";
}

TEST_F(PartStatusTest, ExecutablePathFollowsThePartName) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/2"_s));
    SetPart(2, u"実技試験"_s, QString());
    EXPECT_EQ(PartExecutablePath(2), ProgramFolder() + u"[2]実技試験"_s);

    SetPart(2, u"../../bin/sh"_s, QString());
    EXPECT_EQ(PartExecutablePath(2), QString()) << "a name must not lead out of the folder";
}

TEST_F(PartStatusTest, TestEndIsRecordedUnlessDebugOrSampleEdition) {
    struct Row {
        const char* name;
        bool timeOut;
        bool debug;
        QString sample;
        QString expected;
    };
    // The sample edition is switched on by 1, while 0 and an empty value both leave recording on.
    const Row rows[] = {
        {"ended by the candidate", false, false, QString(), u"E"_s},
        {"time over", true, false, u"0"_s, u"T"_s},
        {"debug run", false, true, QString(), QString()},
        {"sample edition", true, false, u"1"_s, QString()},
    };
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/2"_s));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the mark of the previous row; an old T would otherwise make the debug row, which
        // must record nothing, fail.
        SetPart(2, u"実技試験"_s, QString());
        WriteIniFileString(ProgramPath(u"system/system.ini"_s), u"基本情報"_s, u"サンプル問題"_s,
                           true, row.sample);
        RecordPartEnd(u"2"_s, row.timeOut, row.debug);
        EXPECT_EQ(ReadIniString(SetupIniPath(u"2"_s), u"基本情報"_s, u"正常終了"_s), row.expected);
    }
}

TEST_F(PartStatusTest, FailedEndRecordIsDropped) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/2"_s));
    SetPart(2, u"実技試験"_s, QString());
    const QString setup = ProgramPath(SetupIniPath(u"2"_s));
    // Without write permission the mark cannot be stored. RecordPartEnd must swallow that failure,
    // and the part goes on reading as open.
    ASSERT_TRUE(QFile::setPermissions(setup, QFile::ReadOwner));
    EXPECT_NO_THROW(RecordPartEnd(u"2"_s, false, false));
    EXPECT_EQ(ReadPartStatus(u"2"_s), PartStatus::Open);
}

}  // namespace
}  // namespace kd
