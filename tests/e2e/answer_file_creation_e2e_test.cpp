/*
 * Drives the answer file creation program through a whole recovery, from an exam folder prepared
 * as if both parts had been sat to the finished package. A script plays the candidate inside the
 * program while the test holds the answer file open, waits for the refusal, releases the file and
 * lets the script go on. Afterwards the script's log, the archives and the cleaned exam folder are
 * checked.
 */
#include "e2e/archive_tools.h"
#include "e2e/program_run.h"
#include "support/office_stand_ins.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Both parts were sat, but their copies could not write the package: the answers are still
// there, the practical answer file held open by the office application.
TEST(AnswerFileCreation, ConfirmsBothPartsRefusesUntilAllIsWellThenWritesThePackage) {
    TestExamFolder exam(DrivenExam());
    const QString shiken = u"system/shiken.ini"_s;
    exam.SetIni(shiken, u"試験情報"_s, u"試験日"_s, u"20240510"_s);
    exam.SetIni(shiken, u"試験情報"_s, u"試験時間"_s, u"2024/05/10 10:00:00"_s);
    for (const QString& part : {u"1"_s, u"2"_s})
        exam.SetIni(u"system/"_s + part + u"/setup.ini"_s, u"基本情報"_s, u"正常終了"_s, u"E"_s);
    exam.SetIni(u"system/2/setup.ini"_s, u"基本情報"_s, u"試験開始"_s, u"1"_s);
    // The record carries the same 12345 and 1001 that the script types on the examinee page.
    PutFile(exam.FilePath(u"system/1/a.csv"_s), "2,1,12345,1001,1,2,3\r\n");
    const QString answer = u"売上集計.xlsx"_s;
    // Saved 40 minutes after the 試験時間 of 10:00 set above.
    exam.PutAnswerFile(answer, QDateTime(QDate(2024, 5, 10), QTime(10, 40, 0)));
    FileHolder office(exam.FilePath(u"実技用/"_s + answer));
    // If the file were not held from the start, the refusal below would have nothing to refuse.
    ASSERT_TRUE(office.Holding());

    ProgramRun run(exam);
    // The first OkBtn comes before any box is checked and meets frmKDZK0030; the second, with all
    // three checked, meets frmKDZK0010 because the file is still open. After the signal,
    // UpdateSImg refreshes the page and the third OkBtn gets through to the closing notice.
    run.Script(u"3"_s,
               {
                   u"wait\tfrmKDTP0020"_s,   u"type\tKaiCdEdt\t12345"_s, u"type\tJubanEdt\t1001"_s,
                   u"type\tSeiEdt\t山田"_s,  u"type\tMeiEdt\t花子"_s,    u"choose\tYearCmb\t30"_s,
                   u"choose\tMonthCmb\t4"_s, u"choose\tDayCmb\t9"_s,     u"check\tWoManRdo"_s,
                   u"click\tNextBtn"_s,      u"wait\tfrmKDTF0010"_s,     u"read\tTishikiMes1Lbl"_s,
                   u"read\tBu2List"_s,       u"click\tOkBtn"_s,          u"wait\tfrmKDZK0030"_s,
                   u"click\tCloseBtn"_s,     u"click\tTishiki1Chk"_s,    u"click\tZitugi1Chk"_s,
                   u"click\tZitugi2Chk"_s,   u"click\tOkBtn"_s,          u"wait\tfrmKDZK0010"_s,
                   u"click\tCloseBtn"_s,     u"await\tclosed"_s,         u"click\tUpdateSImg"_s,
                   u"wait\tfrmKDTF0010"_s,   u"click\tOkBtn"_s,          u"wait\tfrmKDTF0020"_s,
                   u"click\tOkBtn"_s,
               });
    QProcess& copy = run.Start(u"[3]答案ファイル作成"_s);

    // The file may be released only after this notice has appeared, or the program might never see
    // it open.
    ASSERT_TRUE(run.WaitFor(
        [&] { return run.ScriptLog(u"3"_s).contains(u"ok: wait frmKDZK0010"_s); }, 120000))
        << run.ScriptResult(u"3"_s).toStdString();
    // Release before the signal: the script's next click refreshes the page, which must find the
    // file closed.
    office.Release();
    run.Signal(u"closed"_s);
    // The closing notice's button is the last step: the copy ends with it.
    ASSERT_TRUE(copy.waitForFinished(120000)) << run.ScriptLog(u"3"_s).join(u'\n').toStdString();
    EXPECT_EQ(run.ScriptLog(u"3"_s).mid(run.ScriptLog(u"3"_s).size() - 2),
              (QStringList{u"ok: wait frmKDTF0020"_s, u"ok: click OkBtn"_s}));
    // Both refusals came as pages of the program, not as message boxes.
    EXPECT_TRUE(run.Messages().isEmpty()) << run.Messages().join(u'\n').toStdString();

    const QStringList log = run.ScriptLog(u"3"_s);
    EXPECT_TRUE(log.contains(u"read TishikiMes1Lbl: 受験済み"_s));
    // Read while the file was still held, hence the request to save and close it in the row of
    // 売上集計.xlsx.
    EXPECT_TRUE(
        log.contains(u"read Bu2List: 「実技用」フォルダーに保存したファイル（採点対象ファイル）"
                     u" | 売上集計.xlsx （ファイルを保存して閉じてください） |  | "_s))
        << log.join(u'\n').toStdString();

    const auto [package, backup] = ArchivesBeside(exam);
    // Empty also when more than one package was written.
    ASSERT_FALSE(package.isEmpty());
    const QString packageName = QFileInfo(package).fileName();
    EXPECT_TRUE(packageName.startsWith(u"12345_"_s)) << packageName.toStdString();
    EXPECT_FALSE(packageName.contains(u"_NO"_s)) << "the answer file counts";
    const QStringList entries = ArchiveEntries(package);
    // Entry names are relative to the package: 実技用 keeps its folder, while system/1/a.csv is
    // stored as 1/a.csv.
    EXPECT_TRUE(entries.contains(u"実技用/"_s + answer)) << entries.join(u' ').toStdString();
    EXPECT_TRUE(entries.contains(u"1/a.csv"_s));
    EXPECT_FALSE(backup.isEmpty());
    EXPECT_FALSE(QFile::exists(exam.FilePath(u"実技用"_s))) << "the answers are cleaned up";
    EXPECT_FALSE(QFile::exists(exam.FilePath(u"system/1/a.csv"_s)));
}

}  // namespace
}  // namespace kd
