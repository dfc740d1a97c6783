/*
 * Sits an exam of two knowledge parts from start to finish in the running program, then checks
 * what it leaves on disk. The test starts only part 1's copy; that copy starts part 2's, which the
 * test can follow only through its script log and its log.txt. Once both have ended, the package
 * and the backup are opened and their answers compared with the scripted choices.
 */
#include "e2e/archive_tools.h"
#include "e2e/candidate_steps.h"
#include "e2e/program_run.h"
#include "package/archive_password.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// What a standard archive tool printed; empty when it failed.
QString Tool(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(ToolOutput(program, arguments));
}

TEST(KnowledgeExam, TwoPartsEndInOnePackageAndItsBackup) {
    TestExamFolder exam(DrivenExam(ExamFolderPlanOfKinds({u"1"_s, u"1"_s})));
    const QString part1 = exam.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"部種名称"_s);
    ProgramRun run(exam);
    // The second argument differs between the parts, 2 here and 3 below, so a.csv files swapped or
    // packed twice would fail the answer checks at the end.
    run.Script(u"1"_s, ToTheStartScreen() + SitKnowledgeTest(2, 2));
    run.Script(u"2"_s, NotesToTheStartScreen() + SitKnowledgeTest(2, 3) +
                           QStringList{u"wait\tfrmKDTF0020"_s, u"click\tOkBtn"_s});
    QProcess& first = run.Start(u"[1]"_s + part1);

    ASSERT_TRUE(first.waitForFinished(120000)) << run.ScriptResult(u"1"_s).toStdString();
    // The driver logs a step before acting on it, and this click ends the process before another
    // poll could write "done".
    EXPECT_EQ(run.ScriptResult(u"1"_s), u"ok: click EndBtn"_s) << "the copy ended on the last step";
    ASSERT_TRUE(
        run.WaitFor([&] { return run.ScriptResult(u"2"_s) == u"ok: click OkBtn"_s; }, 120000))
        << "part 2's copy, started by part 1: " << run.ScriptResult(u"2"_s).toStdString();
    // "ok: click OkBtn" is logged before the click runs, so only this closing line shows that part
    // 2's copy got to its end.
    EXPECT_TRUE(
        run.Log(u"system/2/log.txt"_s).contains(u"KDBG0010：受験プログラム終了"_s) ||
        run.WaitFor([&] {
            return run.Log(u"system/2/log.txt"_s).contains(u"KDBG0010：受験プログラム終了"_s);
        }));
    EXPECT_EQ(exam.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"正常終了"_s), u"E"_s);
    EXPECT_EQ(exam.Ini(u"system/2/setup.ini"_s, u"基本情報"_s, u"正常終了"_s), u"E"_s);

    const auto [package, backup] = ArchivesBeside(exam);
    ASSERT_FALSE(package.isEmpty());
    ASSERT_FALSE(backup.isEmpty());
    const QString packageName = QFileInfo(package).fileName();
    EXPECT_TRUE(packageName.startsWith(u"12345_"_s)) << packageName.toStdString();
    EXPECT_TRUE(packageName.contains(u"_1001［"_s)) << packageName.toStdString();
    EXPECT_TRUE(packageName.endsWith(u"提出用答案(1).kdz"_s)) << packageName.toStdString();

    // Lists compare in order, so the sequence of the entries counts as well as their names.
    EXPECT_EQ(ArchiveEntries(package),
              (QStringList{u"system.ini"_s, u"shiken.ini"_s, u"log.txt"_s, u"1/a.csv"_s,
                           u"1/log.txt"_s, u"2/a.csv"_s, u"2/log.txt"_s}));
    const QStringList backupEntries = ArchiveEntries(backup);
    EXPECT_TRUE(backupEntries.contains(u"system/system.ini"_s));
    EXPECT_TRUE(backupEntries.contains(u"system/1/a.csv"_s));

    // Standard tools open both archives with the password.
    const QString password = QString::fromLatin1(DefaultArchivePassword());
    for (const QString& archive : {package, backup}) {
        SCOPED_TRACE(archive.toStdString());
        // Tool gives an empty string on failure, so any output means that unzip accepted the
        // password and the contents.
        EXPECT_FALSE(Tool(u"unzip"_s, {u"-t"_s, u"-P"_s, password, archive}).isEmpty());
        EXPECT_TRUE(
            Tool(u"7z"_s, {u"t"_s, u"-p"_s + password, archive}).contains(u"Everything is Ok"_s));
    }
    const QString answers1 = QString::fromUtf8(ArchiveEntry(package, u"1/a.csv"_s));
    const QString answers2 = QString::fromUtf8(ArchiveEntry(package, u"2/a.csv"_s));
    // The first answer follows the venue code 12345 and the candidate number 1001.
    EXPECT_TRUE(answers1.contains(u",12345,1001,2"_s)) << answers1.toStdString();
    EXPECT_TRUE(answers2.contains(u",12345,1001,3"_s)) << answers2.toStdString();

    EXPECT_FALSE(QFile::exists(exam.FilePath(u"system/1/a.csv"_s))) << "the answers are gone";
    EXPECT_FALSE(QFile::exists(exam.FilePath(u"system/2/a.csv"_s)));
}

}  // namespace
}  // namespace kd
