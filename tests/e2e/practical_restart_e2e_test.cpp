#include "e2e/program_run.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart2 = u"[2]実技試験"_s;
const QString kSetup = u"system/2/setup.ini"_s;
const QString kScreen = u"画面情報"_s;

// A copy started with "-next" opens on the notes; three pages, then the start screen.
QStringList IntoTheTest(const QStringList& then) {
    return QStringList{u"wait\tfrmKDTP0030"_s, u"click\tNextBtn"_s,    u"click\tNextBtn"_s,
                       u"click\tNextBtn"_s,    u"wait\tfrmKDTP0060"_s, u"click\tStartBtn"_s,
                       u"wait\tfrmKDMainZ"_s} +
           then;
}

// Every file of the answer folder with its size, last write and content.
QStringList AnswerFolder(const TestExamFolder& exam) {
    QStringList files;
    QDirIterator it(exam.FilePath(u"実技用"_s), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files << file.filePath() + u' ' + file.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                     QString::fromLatin1(
                         exam.Bytes(QDir(exam.Path()).relativeFilePath(file.filePath())).toHex());
    }
    files.sort();
    return files;
}

// The copy is killed (SIGKILL) in the middle of the practical test and started again: the clock
// resumes at the persisted minute, the arrangement starts from its start values and the answer
// folder is left as it was.
TEST(PracticalRestart, KilledCopyResumesTheClockAndStartsTheArrangementAnew) {
    TestExamFolder exam(DrivenExam());
    exam.SetIni(kSetup, u"試験時間"_s, u"now"_s, u"5"_s);
    const QStringList answerFolder = AnswerFolder(exam);
    ASSERT_FALSE(answerFolder.isEmpty());
    {
        ProgramRun run(exam);
        run.Script(u"2"_s, IntoTheTest({u"await\tkill"_s}));
        QProcess& copy = run.Start(kPart2, {u"-next"_s});
        ASSERT_TRUE(run.WaitFor([&] {
            return run.Log(u"system/2/log.txt"_s).contains(u"KDMainZ：実技試験を開始"_s);
        })) << run.ScriptResult(u"2"_s).toStdString();
        // The candidate had folded the window at the bottom in overlapping mode.
        for (const auto& [key, value] :
             QList<std::pair<QString, QString>>{{u"位置"_s, u"2"_s},
                                                {u"全体表示フラグ"_s, u"0"_s},
                                                {u"ウィンドウを並べて配置"_s, u"2"_s},
                                                {u"移動後メイン横幅"_s, u"640"_s}})
            exam.SetIni(kSetup, kScreen, key, value);
        copy.kill();
        ASSERT_TRUE(copy.waitForFinished(10000));
    }
    EXPECT_EQ(exam.Ini(kSetup, u"基本情報"_s, u"正常終了"_s), QString());

    // With a limit of five minutes and time control on, a clock that resumed from the persisted
    // minute ends the test at its first tick: the answer status confirmation opens in its
    // time-over form.
    exam.SetIni(kSetup, u"試験時間"_s, u"all"_s, u"5"_s);
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"タイムコントロール"_s, u"1"_s);
    ProgramRun run(exam);
    run.Script(u"2"_s, IntoTheTest({u"wait\tShikenTimeOverLbl"_s}));
    run.Start(kPart2, {u"-next"_s});
    ASSERT_TRUE(run.WaitFor([&] { return run.ScriptResult(u"2"_s) == u"done"_s; }, 60000))
        << run.ScriptResult(u"2"_s).toStdString();
    for (const auto& [key, value] :
         QList<std::pair<QString, QString>>{{u"位置"_s, u"1"_s},
                                            {u"問題状況"_s, u"1"_s},
                                            {u"仕上り見本状況"_s, u"1"_s},
                                            {u"仕上り見本縦横"_s, u"0"_s},
                                            {u"全体表示フラグ"_s, u"1"_s},
                                            {u"プレビュー表示フラグ"_s, u"0"_s},
                                            {u"ウィンドウを並べて配置"_s, u"1"_s},
                                            {u"移動後メイン横幅"_s, QString()}})
        EXPECT_EQ(exam.Ini(kSetup, kScreen, key), value) << key.toStdString();
    EXPECT_EQ(AnswerFolder(exam), answerFolder);
}

}  // namespace
}  // namespace kd
