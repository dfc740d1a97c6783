/*
 * Walks through the program's screens by script in a running copy and judges the walk by what it
 * leaves: script progress, boxes, ini values and log lines. One test goes from the first page to
 * closing the program, the other starts with -next and must open on the notes.
 */
#include "e2e/candidate_steps.h"
#include "e2e/program_run.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart1 = u"[1]知識試験"_s;

TEST(StageWalk, CandidateReachesTheStartScreenAndClosesTheProgram) {
    TestExamFolder exam(DrivenExam());
    ProgramRun run(exam);
    run.Script(u"1"_s, ToTheStartScreen() + QStringList{u"click\tCloseImg"_s,
                                                       u"click\tEndBtn"_s});
    QProcess& copy = run.Start(kPart1);

    ASSERT_TRUE(copy.waitForFinished(120000)) << run.ScriptResult(u"1"_s).toStdString();
    EXPECT_EQ(run.ScriptResult(u"1"_s), u"ok: click EndBtn"_s) << "the program ended on the last step";
    EXPECT_EQ(copy.exitCode(), 0);
    // The single box comes from a venue code that was refused on the way; the ini below holds the
    // accepted one.
    EXPECT_EQ(run.Messages(), QStringList{u"エラー\t会場コードは半角で5文字としてください。"_s});

    const QString shiken = u"system/shiken.ini"_s;
    const QString section = u"受験者情報"_s;
    EXPECT_EQ(exam.Ini(shiken, section, u"会場コード"_s), u"12345"_s);
    EXPECT_EQ(exam.Ini(shiken, section, u"受験番号"_s), u"1001"_s);
    EXPECT_EQ(exam.Ini(shiken, section, u"姓"_s), u"山田"_s);
    EXPECT_EQ(exam.Ini(shiken, section, u"名"_s), u"花子"_s);
    // Month and day are stored as bare numbers, without the leading zero the lists show.
    EXPECT_EQ(exam.Ini(shiken, section, u"月"_s), u"5"_s);
    EXPECT_EQ(exam.Ini(shiken, section, u"日"_s), u"10"_s);
    EXPECT_EQ(exam.Ini(shiken, section, u"性別"_s), u"2"_s);

    const QString log = run.Log(u"system/1/log.txt"_s);
    // Only the presence of these lines is checked, not their order or number.
    for (const QString& line :
         {u"KDTP0020：情報の確認と入力ページ：次へボタン押下"_s, u"KDTP0030：注意事項の確認：表示"_s,
          u"KDBG0010：受験プログラムを終了ボタンを押下"_s, u"KDBG0010：受験プログラム終了"_s}) {
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
    }
}

TEST(StageWalk, NextPartCopyOpensOnTheNotes) {
    TestExamFolder exam(DrivenExam());
    ProgramRun run(exam);
    run.Script(u"1"_s, {u"wait\tfrmKDTP0030"_s});
    run.Start(kPart1, {u"-next"_s});

    // The result moves from empty to "ok: wait frmKDTP0030" and then to its final value. Both
    // earlier states are waited out, so the check below sees either "done" or a failure.
    EXPECT_TRUE(run.WaitFor([&] { return !run.ScriptResult(u"1"_s).isEmpty() &&
                                         run.ScriptResult(u"1"_s) != u"ok: wait frmKDTP0030"_s; }));
    EXPECT_EQ(run.ScriptResult(u"1"_s), u"done"_s);
    // No press of the next button in the log shows that the information page was passed over.
    EXPECT_FALSE(run.Log(u"system/1/log.txt"_s).contains(u"次へボタン押下"_s));
}

}  // namespace
}  // namespace kd
