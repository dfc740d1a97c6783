#include "e2e/program_run.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart1 = u"[1]知識試験"_s;
const QString kSetup = u"system/1/setup.ini"_s;
const QString kAnswers = u"system/1/a.csv"_s;

// A copy started with "-next" opens on the notes; three pages, then the start screen.
QStringList IntoTheTest(const QStringList& then) {
    return QStringList{u"wait\tfrmKDTP0030"_s, u"click\tNextBtn"_s,    u"click\tNextBtn"_s,
                       u"click\tNextBtn"_s,    u"wait\tfrmKDTP0060"_s, u"click\tStartBtn"_s,
                       u"wait\tfrmKDMainT"_s} +
           then;
}

// The copy is killed (SIGKILL) right after each click; every restart finds all earlier answers
// and the clock where it was.
TEST(KnowledgeRestart, KilledCopyLosesNoAnswerAndResumesTheClock) {
    TestExamFolder exam(DrivenExam());
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級コード"_s, u"03"_s);
    exam.SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s, u"12345"_s);
    exam.SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"受験番号"_s, u"1001"_s);
    // Three minutes of the test had passed in an earlier run.
    exam.SetIni(kSetup, u"試験時間"_s, u"now"_s, u"3"_s);

    {
        ProgramRun run(exam);
        // Row 2: sub-question 1-1, option 2.
        run.Script(u"1"_s, IntoTheTest({u"click\tSetu2RBtn2"_s}));
        QProcess& copy = run.Start(kPart1, {u"-next"_s});
        ASSERT_TRUE(run.WaitFor([&] {
            return exam.Bytes(kAnswers) == "03,1,12345,1001,2,,,,,,,,\r\n";
        })) << run.ScriptResult(u"1"_s).toStdString();
        copy.kill();
        ASSERT_TRUE(copy.waitForFinished(10000));
    }
    {
        ProgramRun run(exam);
        // Row 6: sub-question 2-1 (ordinal 4), option 3; the first answer comes back from a.csv.
        run.Script(u"1"_s, IntoTheTest({u"click\tSetu3RBtn6"_s}));
        QProcess& copy = run.Start(kPart1, {u"-next"_s});
        ASSERT_TRUE(run.WaitFor([&] {
            return exam.Bytes(kAnswers) == "03,1,12345,1001,2,,,3,,,,,\r\n";
        })) << run.ScriptResult(u"1"_s).toStdString();
        copy.kill();
        ASSERT_TRUE(copy.waitForFinished(10000));
    }
    EXPECT_EQ(exam.Ini(kSetup, u"試験時間"_s, u"now"_s), u"3"_s) << "the restart kept the minutes";

    // With a limit of three minutes and time control on, a clock that resumed from the persisted
    // minutes ends the test at its first tick.
    exam.SetIni(kSetup, u"試験時間"_s, u"all"_s, u"3"_s);
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"タイムコントロール"_s, u"1"_s);
    ProgramRun run(exam);
    run.Script(u"1"_s, IntoTheTest({u"wait\tShikenTimeLbl"_s}));
    run.Start(kPart1, {u"-next"_s});
    EXPECT_TRUE(run.WaitFor([&] { return run.ScriptResult(u"1"_s) == u"done"_s; }, 60000))
        << run.ScriptResult(u"1"_s).toStdString();
    EXPECT_EQ(exam.Bytes(kAnswers), "03,1,12345,1001,2,,,3,,,,,\r\n");
}

}  // namespace
}  // namespace kd
