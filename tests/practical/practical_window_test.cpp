/*
 * Runs the whole practical test window against a temporary exam folder, with fakes for the
 * display, the program launcher, the message boxes and the office calls. A test first writes the
 * exam's settings, then opens the window and waits until the exam clock ticks, because the window
 * takes its modes, pages and times from those files as it starts. It then calls the window's
 * handlers or answers its dialogs, and reads the outcome back from the settings file, the log, the
 * browser's address, the widgets and the recorded office calls. The folder and the fakes are
 * shared between fixture and window, so a setting changed after opening would come too late for
 * the start checks.
 */
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "controls/transparent_panel.h"
#include "office_recorder.h"
#include "platform/fake_display_screen.h"
#include "platform/fake_program_launcher.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "practical/viewer/sample_window.h"
#include "support/modal_script.h"
#include "wbui/page_browser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"2"_s;
const QString kSetup = u"system/2/setup.ini"_s;
const QString kScreen = u"画面情報"_s;
const QString kBasic = u"基本情報"_s;
// An upper bound only: qWaitFor returns as soon as its condition holds, so a passing test does not
// spend this time.
constexpr int kWaitMs = 30000;

// The demo exam's practical part 2: two questions of three sub-questions, three heading pages,
// all three display modes, a 90-minute limit; a 1920 × 1040 work area at 96 DPI.
class PracticalWindowTest : public testing::Test {
protected:
    // The reference is const, yet SetIni and PutAnswerFile can be called through it: they change
    // files on disk, not the object.
    const TestExamFolder& Exam() const { return folder_.Folder; }

    // Gives the fake display and the constructor the same DPI, so that the work area and the
    // metrics agree. Showing the window only begins its start-up; the running exam timer is the
    // sign that it is through. A timeout is recorded as a failure but the window is still
    // returned, since a gtest ASSERT cannot be used in a function with a return value.
    std::unique_ptr<TfrmKDMainZ> Open(int dpi = 96) {
        screen_.Dpi = dpi;
        auto window = std::make_unique<TfrmKDMainZ>(kPart, dpi);
        window->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->Clock().ShikenTimer.isActive(); }, kWaitMs));
        return window;
    }

    QString Screen(const QString& key) const { return Exam().Ini(kSetup, kScreen, key); }

    // Compares only the end of the path, as the exam folder's location differs from run to run.
    // QUrl keeps the fragment out of the path, so it is compared separately and exactly: with the
    // default argument an address that has any fragment does not match.
    static bool WaitForPage(PageBrowser* browser, const QString& pathEnd,
                            const QString& fragment = QString()) {
        return QTest::qWaitFor(
            [&] {
                return browser->Url().path().endsWith(pathEnd) &&
                       browser->Url().fragment() == fragment;
            },
            kWaitMs);
    }

    // The result comes back through a callback, so the event loop has to run until it arrives. The
    // separate flag is needed because an empty QVariant may itself be the script's answer.
    static QVariant Evaluate(PageBrowser* browser, const QString& script) {
        QVariant result;
        bool done = false;
        browser->RunJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
        return result;
    }

    // The folder is declared first and therefore destroyed last. Each test holds its window in a
    // local variable, so the window is gone before any of these members.
    PracticalExamFolder folder_;
    FakeDisplayScreen screen_;
    FakeProgramLauncher launcher_;
    RecordingMessagePresenter messages_;
    OfficeRecorder office_;
};

// Each value written beforehand differs from the start value expected for the same key, so a key
// the window forgot to reset would show up.
TEST_F(PracticalWindowTest, RestartedMidTestStartsFromTheStartArrangementAndTheSavedMinute) {
    // An earlier run folded the window at the bottom in overlapping mode and then died at 7
    // minutes, with the candidate's start file in the answer folder.
    const QList<std::pair<QString, QString>> before = {{u"位置"_s, u"2"_s},
                                                       {u"問題状況"_s, u"2"_s},
                                                       {u"仕上り見本状況"_s, u"2"_s},
                                                       {u"仕上り見本縦横"_s, u"3"_s},
                                                       {u"全体表示フラグ"_s, u"0"_s},
                                                       {u"プレビュー表示フラグ"_s, u"1"_s},
                                                       {u"ウィンドウを並べて配置"_s, u"2"_s},
                                                       {u"移動後メイン横幅"_s, u"700"_s},
                                                       {u"移動後メイン縦幅"_s, u"500"_s}};
    for (const auto& [key, value] : before)
        Exam().SetIni(kSetup, kScreen, key, value);
    folder_.SetExamTime(kPart, u"now"_s, u"7"_s);
    // Taken before the window opens and compared after it is gone. The check for emptiness
    // matters: two empty results would compare equal and prove nothing.
    const QByteArray startFile = Exam().Bytes(u"実技用/売上データ.xlsx"_s);
    ASSERT_FALSE(startFile.isEmpty());

    {
        auto window = Open();
        const QList<std::pair<QString, QString>> start = {{u"位置"_s, u"1"_s},
                                                          {u"問題状況"_s, u"1"_s},
                                                          {u"仕上り見本状況"_s, u"1"_s},
                                                          {u"仕上り見本縦横"_s, u"0"_s},
                                                          {u"全体表示フラグ"_s, u"1"_s},
                                                          {u"プレビュー表示フラグ"_s, u"0"_s},
                                                          {u"ウィンドウを並べて配置"_s, u"1"_s},
                                                          {u"移動後メイン横幅"_s, QString()},
                                                          {u"移動後メイン縦幅"_s, QString()}};
        for (const auto& [key, value] : start)
            EXPECT_EQ(Screen(key), value) << key.toStdString();
        EXPECT_EQ(Exam().Ini(kSetup, kBasic, u"試験開始"_s), u"1"_s);

        // Docked left at the full work-area height, its 3-pixel border outside the work area.
        EXPECT_EQ(window->geometry(), QRect(-3, -3, 365, 1046));
        // Minimum and maximum share the height 1040 + 2 × 3 = 1046, so docked on the left only the
        // width can change, from 90 to 1920 + 6 - 90 = 1836.
        EXPECT_EQ(window->minimumSize(), QSize(90, 1046));
        EXPECT_EQ(window->maximumSize(), QSize(1920 + 6 - 90, 1046));
        // An empty region means that no mask is set, so nothing of the window is cut away although
        // the earlier run had left it folded.
        EXPECT_TRUE(window->mask().isEmpty());
        EXPECT_TRUE(window->Current.WindowAutoFlg);
        // The earlier run left the sample setting at 3, the value for the separate sample window;
        // reset to 0, that window must stay closed.
        EXPECT_FALSE(window->priKDSM0010Form->isVisible());

        auto* clock = window->findChild<QLabel*>(u"TimeProgressLbl"_s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return clock->text() == u"7/90分"_s; }, kWaitMs));
        // Starting again neither resets nor advances the saved minute.
        EXPECT_EQ(folder_.ExamTime(kPart, u"now"_s), u"7"_s);
        EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainZ：実技試験を開始"_s));
        EXPECT_EQ(launcher_.OpenedFolders, QStringList{ProgramPath(u"実技用"_s)});
        const QString officeClass = Exam().Ini(u"system/system.ini"_s, kBasic, u"APP検索名"_s);
        // The first arrangement sizes the window, which places the office window, before the
        // hook starts.
        EXPECT_EQ(office_.Calls,
                  (QStringList{u"PlaceOfficeWindow(0)"_s, u"StartCBTHook(%1)"_s.arg(officeClass),
                               u"DllMoveSizeStart"_s}));
    }
    // The block above ends the window's life, and its destruction must remove the hook as the very
    // last office call.
    EXPECT_EQ(office_.Calls.last(), u"StopCBTHook"_s);
    EXPECT_EQ(Exam().Bytes(u"実技用/売上データ.xlsx"_s), startFile);
}

// 120 DPI is 1.25 times 96. The height follows from the scaled border: 1040 + 2 × 4 = 1048.
TEST_F(PracticalWindowTest, MetricsFollowTheDisplay) {
    auto window = Open(120);
    // Round(365 × 1.25) = 456 wide; the border is Round(3.75) = 4.
    EXPECT_EQ(window->geometry(), QRect(-4, -4, 456, 1048));
    EXPECT_EQ(window->Metrics.DPI_TITLE_HEIGHT, 32);
    EXPECT_EQ(window->findChild<QWidget*>(u"MondaiTitlePnl"_s)->height(), 32);
    EXPECT_EQ(window->findChild<QWidget*>(u"Mondai100Img"_s)->size(), QSize(35, 25));
    EXPECT_EQ(window->findChild<QWidget*>(u"FolderImg"_s)->size(), QSize(30, 30));
}

// Switching off "設問別" leaves two modes, and the last one left, "問題別", is the one selected at the
// start.
TEST_F(PracticalWindowTest, TitlesAndFirstPageOfTheLastMode) {
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"試験コード"_s, u"WD"_s);
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"級名"_s, u"3級"_s);
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"バージョン表示"_s, u"1"_s);
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"バージョン名"_s, u"2019"_s);
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"パターン表示"_s, u"0"_s);
    Exam().SetIni(kSetup, kBasic, u"設問別"_s, u"0"_s);
    auto window = Open();
    EXPECT_EQ(window->findChild<QLabel*>(u"TitleLbl"_s)->text(),
              u"Word試験 3級 実技試験（2019）"_s);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"[2]実技試験"_s);
    auto* modes = window->findChild<QComboBox*>(u"PrintCmb"_s);
    EXPECT_EQ(modes->count(), 2);
    EXPECT_EQ(modes->currentText(), u"問題別"_s);
    // With heading pages the by-question mode opens on the heading index.
    EXPECT_TRUE(WaitForPage(window->findChild<PageBrowser*>(u"QuestionBrowser"_s),
                            u"html/q/midashi/all/index.html"_s));
    // Back is enabled even on the page the window opens with.
    EXPECT_TRUE(window->findChild<QWidget*>(u"BackBtn"_s)->isEnabled());
}

// With pages 1, 2 and 4 present the result is 2, neither the number of pages (3) nor the highest
// number (4).
TEST_F(PracticalWindowTest, HeadingPagesCountUpToTheFirstGap) {
    // Headings 1, 2 and 4: the fourth is not reached.
    QDir(Exam().FilePath(u"system/2/html/q/midashi/3"_s)).removeRecursively();
    PutFile(Exam().FilePath(u"system/2/html/q/midashi/4/index.html"_s), "<p>4</p>");
    auto window = Open();
    EXPECT_EQ(window->Pages.Headings.MaxMidashiPrintNo, 2);
    EXPECT_TRUE(window->Pages.Headings.MidashiPrintFlg);
}

TEST_F(PracticalWindowTest, MissingPagesEndTheProgramWithACodedMessage) {
    struct Row {
        const char* name;
        QString all, byQuestion, bySubQuestion;
        QString removed;
    };
    // The rows share one exam folder and a removed page is not put back, so the row that removes
    // one comes last. The three mode settings are written anew for each row.
    const Row rows[] = {
        {"no mode", u"0"_s, u"0"_s, u"0"_s, QString()},
        {"first sub-question page missing", u"1"_s, u"0"_s, u"1"_s,
         u"system/2/html/q/setsumon/1-1"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Exam().SetIni(kSetup, kBasic, u"全体"_s, row.all);
        Exam().SetIni(kSetup, kBasic, u"問題別"_s, row.byQuestion);
        Exam().SetIni(kSetup, kBasic, u"設問別"_s, row.bySubQuestion);
        if (!row.removed.isEmpty())
            QDir(Exam().FilePath(row.removed)).removeRecursively();
        // The presenter keeps the messages of earlier rows, so each row counts from what was there
        // before.
        const qsizetype shown = messages_.Messages().size();
        // The window is run through its entry function and not through Open, which would wait for
        // a clock that a refused test does not start.
        EXPECT_EQ(RunPracticalTestWindow(nullptr, kPart), TestOutcome::Refused);
        ASSERT_EQ(messages_.Messages().size(), shown + 1);
        EXPECT_TRUE(
            messages_.Messages().last().Content.Text.contains(u"試験ファイルが存在しません。"_s));
        // The calls are not cleared between rows, so this covers the earlier rows as well.
        EXPECT_TRUE(office_.Calls.isEmpty()) << "the hook is not started";
    }
}

// Three presses of Next lead through headings 2 and 3 to sub-question 1-1, and Back crosses the
// same boundary to heading 3.
TEST_F(PracticalWindowTest, QuestionPagesFollowTheModeAndTheButtons) {
    auto window = Open();
    auto* browser = window->findChild<PageBrowser*>(u"QuestionBrowser"_s);
    auto* modes = window->findChild<QComboBox*>(u"PrintCmb"_s);
    // "設問別" is selected; the headings come first.
    EXPECT_TRUE(WaitForPage(browser, u"html/q/midashi/1/index.html"_s));
    window->NextBtnClick();
    window->NextBtnClick();
    window->NextBtnClick();
    EXPECT_TRUE(WaitForPage(browser, u"html/q/setsumon/1-1/index.html"_s));
    window->BackBtnClick();
    EXPECT_TRUE(WaitForPage(browser, u"html/q/midashi/3/index.html"_s));

    modes->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which QComboBox reserves for the user's own choice,
    // so the test emits it to stand for one.
    Q_EMIT modes->activated(0);
    EXPECT_TRUE(WaitForPage(browser, u"html/q/all/index.html"_s, u"midashi1"_s));
    // All questions are on one page in this mode, so there is no next page to go to.
    EXPECT_FALSE(window->findChild<QWidget*>(u"NextBtn"_s)->isEnabled());
    modes->setCurrentIndex(1);
    Q_EMIT modes->activated(1);
    window->NextBtnClick();
    EXPECT_TRUE(WaitForPage(browser, u"html/q/mondai/1/index.html"_s, u"t1"_s));

    // The brackets in the button lines name the mode in force when the button was pressed, hence
    // Next appears once for each of two modes.
    const QString log = folder_.Log(kPart);
    for (const QString& line :
         {u"KDMainZ：次へボタン押下[設問別]"_s, u"KDMainZ：前へボタン押下[設問別]"_s,
          u"KDMainZ：問題選択コンボボックスを変更＞全問"_s,
          u"KDMainZ：問題選択コンボボックスを変更＞問題別"_s, u"KDMainZ：次へボタン押下[問題別]"_s})
        EXPECT_TRUE(log.contains(line)) << line.toStdString();
}

TEST_F(PracticalWindowTest, ZoomIsLoggedAndKeptWithinItsLimits) {
    auto window = Open();
    // Makes the opacity check at the end meaningful: it can only find 1.0 if the zoom handling has
    // restored it.
    window->setWindowOpacity(0.5);
    // Seven steps of 10 down from 100 would give 30; the zoom stops at 50, while the clicks
    // without effect are still logged, so the log counts all 7.
    for (int i = 0; i < 7; ++i)
        window->ZoomClick(ZoomButton::Minus);
    EXPECT_EQ(window->ZoomRitu, 50);
    window->ZoomClick(ZoomButton::Plus);
    EXPECT_EQ(window->ZoomRitu, 60);
    window->ZoomClick(ZoomButton::Standard);
    EXPECT_EQ(window->ZoomRitu, 100);
    EXPECT_EQ(window->windowOpacity(), 1.0);
    const QString log = folder_.Log(kPart);
    EXPECT_EQ(log.count(u"KDMainZ：問題＞縮小アイコンをクリック"_s), 7);
    EXPECT_EQ(log.count(u"KDMainZ：問題＞拡大アイコンをクリック"_s), 1);
    EXPECT_EQ(log.count(u"KDMainZ：問題＞100%表示アイコンをクリック"_s), 1);
}

// The name holds tags and an entity. Inserted as markup, the tags would become child elements and
// "&amp;" would turn into "&"; as text, the name comes back unchanged with no children.
TEST_F(PracticalWindowTest, FolderNameReachesThePageAsText) {
    QTemporaryDir links;
    const QString name = u"<i>x<i>&amp;\""_s;
    const QString link = links.filePath(name);
    // A link gives the exam folder the awkward name without renaming it; files written through
    // Exam are the ones the window reads through the link.
    ASSERT_TRUE(QFile::link(QDir(Exam().Path()).absolutePath(), link));
    SetProgramFolder(link);
    // With these two modes off, only the page with all questions is left to open.
    Exam().SetIni(kSetup, kBasic, u"設問別"_s, u"0"_s);
    Exam().SetIni(kSetup, kBasic, u"問題別"_s, u"0"_s);

    auto window = Open();
    auto* browser = window->findChild<PageBrowser*>(u"QuestionBrowser"_s);
    QVariant text;
    // Asks again until the name has been filled in: the script answers with an empty string while
    // the page has no FOLDER element, and that does not begin with "<".
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            text = Evaluate(browser,
                            u"(function(){var e=document.getElementsByName('FOLDER');"
                            u"return e.length?e[0].textContent+'|'+e[0].children.length:'';})()"_s);
            return text.toString().startsWith(u'<');
        },
        kWaitMs));
    EXPECT_EQ(text.toString(), name + u"|0"_s);
}

TEST_F(PracticalWindowTest, DecliningTheEndKeepsTheTestGoingAndTheTimeOverArmed) {
    // The time-over flag is checked as set right after opening, so time control has to be on
    // before the window starts.
    folder_.SetTimeControl(true);
    auto window = Open();
    ASSERT_TRUE(window->ShikenTimeOutFlg());
    // Drops the calls made during start-up, so that the exact list below holds only those of the
    // declined end.
    office_.Calls.clear();
    ModalScript script;
    // The step must be registered before the button is pressed, because the handler does not
    // return until the modal dialog has been answered.
    script.Then(u"frmKDKD0020"_s, [&](QWidget* dialog) {
        EXPECT_FALSE(window->ShikenTimeOutFlg()) << "disarmed while the end is confirmed";
        ClickButton(dialog, "CancelBtn");
    });
    window->EndBtnClick();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ShikenTimeOutFlg());
    EXPECT_TRUE(window->Clock().ShikenTimer.isActive());
    // The window reports are stopped for the confirmation; after it they start again and the
    // office window is placed beside the window once more.
    EXPECT_EQ(office_.Calls, (QStringList{u"DllMoveSizeStop"_s, u"DllMoveSizeStart"_s,
                                          u"PlaceOfficeWindow(0)"_s}));
    EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainZ：試験終了ボタンをクリック"_s));
    EXPECT_EQ(folder_.PartEnd(kPart), QString());
}

TEST_F(PracticalWindowTest, EndConfirmedClosesTheWindow) {
    // The test began at 10:00 that day; the answer was saved after it.
    Exam().SetIni(u"system/shiken.ini"_s, u"試験情報"_s, u"試験日"_s, u"20240510"_s);
    Exam().PutAnswerFile(u"売上集計.xlsx"_s, ExamDay(10, 30, 0));
    // Declared before the window, so it is still in place while the window ends the test and is
    // destroyed.
    OfficeQuitStandIn officeQuit;
    auto window = Open();
    ModalScript script;
    script.Then(u"frmKDKD0020"_s, [](QWidget* dialog) {
        for (const char* box : {"CloseFileChk", "FilePrintChk"})
            dialog->findChild<QAbstractButton*>(QString::fromLatin1(box))->setChecked(true);
        ClickButton(dialog, "EndBtn");
    });
    window->EndBtnClick();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Clock().ShikenTimer.isActive());
    // The part is marked as ended here, whereas a declined end leaves this entry empty.
    EXPECT_EQ(folder_.PartEnd(kPart), u"E"_s);
}

TEST_F(PracticalWindowTest, TimeOverHidesTheWindowUntilTheProctorExtends) {
    folder_.SetTimeControl(true);
    folder_.SetExamTime(kPart, u"all"_s, u"10"_s);
    // The elapsed time already equals the limit of 10 minutes, so the first tick reports time over
    // and the test need not wait for a minute to pass.
    folder_.SetExamTime(kPart, u"now"_s, u"10"_s);
    bool hiddenDuringConfirmation = false;
    TfrmKDMainZ* shown = nullptr;
    ModalScript script;
    // The dialogs are answered in this order: the end confirmation, where a click on the time-over
    // label leads on to the next dialog, then that dialog's OK, the extra minutes, and their
    // confirmation.
    script
        .Then(u"frmKDKD0020"_s,
              [&](QWidget* dialog) {
                  // The lambda holds a reference to the pointer, which is still null when the
                  // script is written and is set before the window is shown.
                  hiddenDuringConfirmation = shown && !shown->isVisible();
                  QTest::mouseClick(dialog->findChild<QLabel*>(u"ShikenTimeOverLbl"_s),
                                    Qt::LeftButton);
              })
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDTP0200"_s,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"5"_s);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDTP0210"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
    // Built by hand instead of through Open, because the pointer has to be set before show and the
    // time runs out at the first tick.
    auto window = std::make_unique<TfrmKDMainZ>(kPart, 96);
    shown = window.get();
    window->show();
    // The first tick finds the time used up; the proctor extends it by five minutes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Finished(); }, kWaitMs));
    // Waited for separately, as the script is finished with the last dialog's answer, which may be
    // before the window is shown again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kWaitMs));
    EXPECT_TRUE(hiddenDuringConfirmation);
    EXPECT_TRUE(window->ShikenTimeOutFlg());
    EXPECT_TRUE(window->Clock().ShikenTimer.isActive());
    // The extension raises the limit, 10 + 5 = 15, and leaves the elapsed 10 minutes as they are;
    // the time-over is armed again for the new limit.
    EXPECT_EQ(window->Clock().ShikenTime, 15);
    EXPECT_EQ(window->Clock().KeikaTime, 10);
    EXPECT_EQ(folder_.PartEnd(kPart), QString());
}

}  // namespace
}  // namespace kd
