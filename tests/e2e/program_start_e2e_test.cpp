/*
 * Checks how a copy of the program starts and ends as a whole process: its lock, its exit code,
 * the boxes it shows and the files it leaves. The tests prepare the exam folder and any script
 * first, then start copies through ProgramRun and wait for a log line or for the process to end.
 * The exam folder is declared before the run because ProgramRun refers to it and kills leftover
 * copies in its destructor, while the folder must still exist.
 */
#include "e2e/candidate_steps.h"
#include "e2e/program_run.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// These texts are the whole last field of a log line, as LogLineCount needs. kStarted is counted
// in the common system/log.txt, kShown in the log of the part.
const QString kStarted = u"KDBG0010：受験プログラムを開始"_s;
const QString kShown = u"KDBG0010：受験プログラム表示処理"_s;
const QString kPart1 = u"[1]知識試験"_s;

ExamFolderPlan WithCopies() {
    return DrivenExam();
}

TEST(ProgramStart, SecondStartOfTheSameCopyEndsSilently) {
    TestExamFolder exam(WithCopies());
    ProgramRun run(exam);
    run.Start(kPart1);
    // The first copy must be up before the second starts; otherwise the two would race and either
    // could be the one that stays.
    ASSERT_TRUE(run.WaitFor([&] { return run.LogLineCount(u"system/1/log.txt"_s, kShown) == 1; }));

    QProcess& second = run.Start(kPart1);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(run.LogLineCount(u"system/log.txt"_s, kStarted), 1) << "the second one logs nothing";
    EXPECT_TRUE(run.Messages().isEmpty());

    run.Start(u"[2]実技試験"_s);
    EXPECT_TRUE(run.WaitFor([&] { return run.LogLineCount(u"system/2/log.txt"_s, kShown) == 1; }))
        << "another part's copy runs beside it";
}

TEST(ProgramStart, CopyThatDiedLeavesNoLockBehind) {
    TestExamFolder exam(WithCopies());
    ProgramRun run(exam);
    QProcess& first = run.Start(kPart1);
    ASSERT_TRUE(run.WaitFor([&] { return run.LogLineCount(u"system/1/log.txt"_s, kShown) == 1; }));
    // kill() gives the copy no chance to clean up. Waiting for its end matters too, as the next
    // start should meet a dead process and not a dying one.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));

    run.Start(kPart1);
    // Both copies write to the same log, so the second start shows as a count of 2.
    EXPECT_TRUE(run.WaitFor([&] { return run.LogLineCount(u"system/1/log.txt"_s, kShown) == 2; }));
}

TEST(ProgramStart, FinishedPartShowsThatTheTestIsOver) {
    TestExamFolder exam(WithCopies());
    // The value E under 正常終了 marks the part as finished, and it has to be there before the copy
    // starts.
    exam.SetIni(u"system/1/setup.ini"_s, u"基本情報"_s, u"正常終了"_s, u"E"_s);
    ProgramRun run(exam);
    QProcess& copy = run.Start(kPart1);

    ASSERT_TRUE(copy.waitForFinished(30000)) << "the copy ends once the notice is answered";
    EXPECT_EQ(copy.exitCode(), 0);
    // Comparing the whole list also proves that no second box appeared.
    EXPECT_EQ(run.Messages(), QStringList{u"情報\t試験は終了しています。"_s});
    EXPECT_EQ(exam.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"試験開始"_s), u"1"_s);
    EXPECT_EQ(run.LogLineCount(u"system/1/log.txt"_s, u"KDBG0010：受験プログラム終了"_s), 1);
}

TEST(ProgramStart, PracticalPartThatCannotBeSatEndsTheProcessAndKeepsTheAnswers) {
    TestExamFolder exam(DrivenExam(ExamFolderPlanOfKinds({u"1"_s, u"2"_s})));
    // The copy's file name is built from the part name in its setup.ini, so the test follows
    // whatever name the fixture chose.
    const QString part2 =
        u"[2]"_s + exam.Ini(u"system/2/setup.ini"_s, u"基本情報"_s, u"部種名称"_s);
    // The package enables no display mode of the question pages.
    for (const QString& mode : {u"全体"_s, u"問題別"_s, u"設問別"_s})
        exam.SetIni(u"system/2/setup.ini"_s, u"基本情報"_s, mode, u"0"_s);
    PutFile(exam.FilePath(u"system/1/a.csv"_s), "03,1,12345,1001,2\r\n");
    // The listing is taken before the start, so that the comparison at the end shows anything the
    // copy added or removed.
    const QStringList answerFolder =
        QDir(exam.FilePath(u"実技用"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ProgramRun run(exam);
    run.Script(u"2"_s, NotesToTheStartScreen() + QStringList{u"click\tStartBtn"_s});
    // As part 1's copy starts it; the main window is hidden when the practical test would begin.
    QProcess& copy = run.Start(part2, {u"-next"_s});

    ASSERT_TRUE(copy.waitForFinished(60000)) << run.ScriptResult(u"2"_s).toStdString();
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_EQ(run.Messages(), QStringList{u"エラー\t試験ファイルが存在しません。"_s});
    // The part is not marked as finished, so the restart below opens it again instead of ending
    // with the notice that the test is over.
    EXPECT_EQ(exam.Ini(u"system/2/setup.ini"_s, u"基本情報"_s, u"正常終了"_s), QString());
    EXPECT_EQ(exam.Bytes(u"system/1/a.csv"_s), "03,1,12345,1001,2\r\n");
    EXPECT_EQ(QDir(exam.FilePath(u"実技用"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              answerFolder);
    // No answer package may appear beside the exam folder when the part could not be sat.
    EXPECT_TRUE(QDir(exam.ParentPath()).entryList({u"*.kdz"_s, u"*.zip"_s}, QDir::Files).isEmpty());

    run.Start(part2, {u"-next"_s});
    // One shown line comes from each of the two starts.
    EXPECT_TRUE(run.WaitFor([&] { return run.LogLineCount(u"system/2/log.txt"_s, kShown) == 2; }))
        << "the ended copy holds no lock";
}

TEST(ProgramStart, LastPartEndedWithTheMainWindowHiddenEndsTheProcess) {
    TestExamFolder exam(DrivenExam(ExamFolderPlanOfKinds({u"1"_s, u"2"_s})));
    const QString part2 =
        u"[2]"_s + exam.Ini(u"system/2/setup.ini"_s, u"基本情報"_s, u"部種名称"_s);
    ProgramRun run(exam);
    run.SitPracticalTestsAtOnce();
    // The practical test is sat the moment it starts, so the script only has to wait for the next
    // form and confirm it.
    run.Script(u"2"_s,
               NotesToTheStartScreen() +
                   QStringList{u"click\tStartBtn"_s, u"wait\tfrmKDTF0020"_s, u"click\tOkBtn"_s});
    QProcess& copy = run.Start(part2, {u"-next"_s});

    ASSERT_TRUE(copy.waitForFinished(60000)) << run.ScriptResult(u"2"_s).toStdString();
    // The last line is the click and not "done", because the process ended on that step before the
    // script could report its end.
    EXPECT_EQ(run.ScriptResult(u"2"_s), u"ok: click OkBtn"_s);
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_EQ(run.LogLineCount(u"system/2/log.txt"_s, u"KDBG0010：受験プログラム終了"_s), 1);
    // Ending the last part leaves exactly one package beside the exam folder.
    EXPECT_EQ(QDir(exam.ParentPath()).entryList({u"*.kdz"_s}, QDir::Files).size(), 1);
}

}  // namespace
}  // namespace kd
