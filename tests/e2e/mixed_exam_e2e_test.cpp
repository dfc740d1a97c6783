#include "e2e/archive_tools.h"
#include "e2e/candidate_steps.h"
#include "e2e/program_run.h"
#include "standin_office/standin_office.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kAnswerName = u"売上集計.xlsx"_s;

// Files under the folder `relative` of the exam folder, named from the exam folder.
QStringList FilesUnder(const TestExamFolder& exam, const QString& relative) {
    QStringList files;
    QDirIterator it(exam.FilePath(relative), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(exam.Path()).relativeFilePath(it.next());
    return files;
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// A last write as the answer listing shows it: local time, seconds rounded down to even.
QString ListedTime(const QDateTime& lastWrite) {
    const QDateTime even = lastWrite.addSecs(-(lastWrite.time().second() % 2));
    return even.toString(u"yyyy/MM/dd HH:mm:ss"_s);
}

// Part 1 knowledge, part 2 practical, as a candidate sits them: in the practical test the office
// application opens a start file, the candidate changes it and saves it under the answer's name;
// the end is refused while the application holds the answer, which is listed in red, and goes on
// once it is closed and the list refreshed. The last copy writes the package and the backup and
// removes the answers.
TEST(MixedExam, KnowledgeAndPracticalPartEndInOnePackageWithTheSavedAnswer) {
    ExamFolderPlan plan = DrivenExam(ExamFolderPlanOfKinds({u"1"_s, u"2"_s}));
    plan.OfficeVersion = u"7.4"_s;
    TestExamFolder exam(plan);
    const QString part1 = exam.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"部種名称"_s);
    const QString startFile = exam.Ini(u"system/2/update_check.ini"_s, u"更新チェック"_s, u"1"_s);
    ASSERT_TRUE(QFileInfo(exam.FilePath(u"実技用/"_s + startFile)).isFile()) << "a start file";
    const QStringList startFiles = FilesUnder(exam, u"実技用"_s);
    const QByteArray startContent = exam.Bytes(u"実技用/"_s + startFile);

    ProgramRun run(exam);
    run.Script(u"1"_s, ToTheStartScreen() + SitKnowledgeTest(2, 3));
    run.Script(u"2"_s, NotesToTheStartScreen() +
                           QStringList{
                               u"click\tStartBtn"_s,
                               u"wait\tfrmKDMainZ"_s,
                               u"await\tsaved"_s,
                               u"click\tEndBtn"_s,
                           } +
                           ConfirmAnswerStatus() +
                           QStringList{
                               u"wait\tfrmKDZK0010"_s,
                               u"click\tCloseBtn"_s,
                               u"await\tclosed"_s,
                               u"click\tUpdateSImg"_s,
                               u"shows\tKaitoFileLBox\t更新日時："_s,
                               u"read\tKaitoFileLBox"_s,
                               u"click\tEndBtn"_s,
                               u"wait\tfrmKDZE0010"_s,
                               u"click\tOkBtn"_s,
                               u"wait\tfrmKDTF0020"_s,
                               u"click\tOkBtn"_s,
                           });
    run.Start(u"[1]"_s + part1);
    ASSERT_TRUE(run.WaitFor(
        [&] { return run.Log(u"system/2/log.txt"_s).contains(u"KDMainZ：実技試験を開始"_s); },
        180000))
        << "part 1: " << run.ScriptResult(u"1"_s).toStdString()
        << "\npart 2: " << run.ScriptResult(u"2"_s).toStdString();

    // The candidate opens the start file from the file manager and saves the answer.
    StandinOptions options;
    options.Files = {exam.FilePath(u"実技用/"_s + startFile)};
    options.Version = plan.OfficeVersion;
    StandinOffice office(options);
    ASSERT_TRUE(office.Started()) << office.Error().toStdString();
    ASSERT_TRUE(office.Edit(u"合計,1200"_s));
    // Saved after the exam began, as the listing tells it by the second.
    const QString examStart = exam.Ini(u"system/shiken.ini"_s, u"試験情報"_s, u"試験時間"_s);
    ASSERT_FALSE(examStart.isEmpty());
    ASSERT_TRUE(
        run.WaitFor([&] { return ListedTime(QDateTime::currentDateTime()) > examStart; }, 10000));
    const QString answerPath = exam.FilePath(u"実技用/"_s + kAnswerName);
    ASSERT_TRUE(office.SaveAs(answerPath));
    const QString savedAt = ListedTime(QFileInfo(answerPath).lastModified());
    run.Signal(u"saved"_s);

    ASSERT_TRUE(run.WaitFor(
        [&] { return run.ScriptLog(u"2"_s).contains(u"ok: wait frmKDZK0010"_s); }, 120000))
        << run.ScriptResult(u"2"_s).toStdString();
    ASSERT_TRUE(office.Close());
    run.Signal(u"closed"_s);
    ASSERT_TRUE(run.WaitFor(
        [&] { return run.Log(u"system/2/log.txt"_s).contains(u"KDBG0010：受験プログラム終了"_s); },
        120000))
        << run.ScriptLog(u"2"_s).join(u'\n').toStdString();

    const QStringList log = run.ScriptLog(u"2"_s);
    EXPECT_TRUE(log.contains(u"ok: click OkBtn"_s)) << log.join(u'\n').toStdString();
    EXPECT_EQ(
        log.filter(u"read KaitoFileLBox: "_s),
        (QStringList{
            u"read KaitoFileLBox: "_s + kAnswerName + u"（ファイルを保存して閉じてください）"_s,
            u"read KaitoFileLBox: "_s + kAnswerName + u"（更新日時："_s + savedAt + u"）"_s,
        }));
    EXPECT_EQ(run.Messages(), QStringList{u"エラー\t会場コードは半角で5文字としてください。"_s})
        << "only the venue code typed wrong on the way";
    EXPECT_EQ(exam.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"正常終了"_s), u"E"_s);
    EXPECT_EQ(exam.Ini(u"system/2/setup.ini"_s, u"基本情報"_s, u"正常終了"_s), u"E"_s);

    const auto [package, backup] = ArchivesBeside(exam);
    ASSERT_FALSE(package.isEmpty());
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_TRUE(package.endsWith(u"提出用答案(1).kdz"_s)) << "with an answer file, no _NO";

    QStringList answerFolder = startFiles;
    answerFolder << u"実技用/"_s + kAnswerName;
    QStringList packaged = {u"system.ini"_s, u"shiken.ini"_s, u"log.txt"_s,
                            u"1/a.csv"_s,    u"1/log.txt"_s,  u"2/log.txt"_s};
    EXPECT_EQ(Sorted(ArchiveEntries(package)), Sorted(packaged + answerFolder));
    EXPECT_EQ(ArchiveEntry(package, u"実技用/"_s + kAnswerName), startContent + "合計,1200\n");
    EXPECT_EQ(ArchiveEntry(package, u"実技用/"_s + startFile), startContent)
        << "the start file as it was given";

    // The backup holds the exam folder as it was before the answers were removed.
    QStringList backedUp = FilesUnder(exam, u"system"_s);
    backedUp << u"system/1/a.csv"_s;
    EXPECT_EQ(Sorted(ArchiveEntries(backup)), Sorted(backedUp + answerFolder));

    EXPECT_FALSE(QFileInfo::exists(exam.FilePath(u"実技用"_s))) << "the answer folder is removed";
    EXPECT_FALSE(QFileInfo::exists(exam.FilePath(u"system/1/a.csv"_s)));
}

}  // namespace
}  // namespace kd
