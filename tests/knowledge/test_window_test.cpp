/*
 * Runs the real test window on a temporary exam folder and checks what the candidate sees and what
 * ends up in the answer file, the log and the ini files. The fixture prepares the folder, Open
 * shows the window and waits for its clock, and the tests then click, turn pages or let time pass.
 * Pages, script results and timers arrive through the event loop, so checks on them wait with a
 * limit. Modal dialogs are answered by a ModalScript that must be filled before the step that
 * opens them. The package limit test works without the fixture, because each of its rows spoils a
 * folder of its own.
 */
#include "knowledge/test_window.h"

#include "clock/clock_test_folder.h"
#include "clock/exam_clock.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"
#include "controls/transparent_panel.h"
#include "flow/notes_window.h"
#include "support/label_checks.h"
#include "support/modal_script.h"
#include "wbui/page_browser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"1"_s;
const QString kSetup = u"system/1/setup.ini"_s;
const QString kBasic = u"基本情報"_s;
// An upper limit only: qWaitFor returns as soon as its condition holds, so a passing test doesn't
// wait this long.
constexpr int kWaitMs = 30000;

// The demo exam: part 1 has three questions of three sub-questions with four options each and
// three heading pages; all three display modes are on.
class TestWindowTest : public testing::Test {
protected:
    explicit TestWindowTest(const ExamFolderPlan& plan = ExamFolderPlan()) : folder_(plan) {
        // These three values come back in the answer line as its first, third and fourth field,
        // with the part number in between as the second.
        Exam().SetIni(u"system/system.ini"_s, kBasic, u"級コード"_s, u"03"_s);
        Exam().SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s, u"12345"_s);
        Exam().SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"受験番号"_s, u"1001"_s);
    }

    const TestExamFolder& Exam() const { return folder_.Folder; }

    // Shown and running: the clock has started.
    std::unique_ptr<TfrmKDMainT> Open() {
        auto window = std::make_unique<TfrmKDMainT>(nullptr, kPart, 96);
        window->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->Clock().ShikenTimer.isActive(); }, kWaitMs));
        return window;
    }

    // The object name has the option before the row, the reverse of the parameters: row 2, option
    // 3 is Setu3RBtn2. Rows include one heading per question, so question 1 takes rows 1 to 4, row
    // 5 is the heading of question 2, and 2-1 is row 6.
    static QRadioButton* Option(const TfrmKDMainT& window, int row, int option) {
        return window.findChild<QRadioButton*>(u"Setu%1RBtn%2"_s.arg(option).arg(row));
    }

    // Only the end of the path is compared, because it begins with the temporary folder.
    static bool WaitForPage(PageBrowser* browser, const QString& pathEnd) {
        return QTest::qWaitFor([&] { return browser->Url().path().endsWith(pathEnd); }, kWaitMs);
    }

    // The result comes through a callback, so this runs the event loop until the callback has set
    // done, and tests can use the script like a plain function call. If nothing arrives in time,
    // the check fails and an invalid value is returned.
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

    ClockTestFolder folder_;
    // It isn't handed to the window; its existence is enough for messages to be recorded, as the
    // package limit test shows with its own instance.
    RecordingMessagePresenter messages_;
};

TEST_F(TestWindowTest, OptionClickWritesTheAnswerLineAndARestartRestoresIt) {
    {
        // The end of this block destroys the window without calling close(), so the end flow
        // doesn't run and the restart has just the files to go by.
        auto window = Open();
        QTest::mouseClick(Option(*window, 2, 2), Qt::LeftButton);
        // Row 2 is sub-question 1-1, the first of nine.
        EXPECT_EQ(Exam().Bytes(u"system/1/a.csv"_s), "03,1,12345,1001,2,,,,,,,,\r\n");
        EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainT：知識試験：設問ラジオボタン押下"_s));
    }
    // The program died without ending the test after seven minutes.
    folder_.SetExamTime(kPart, u"now"_s, u"7"_s);
    auto restarted = Open();
    EXPECT_TRUE(Option(*restarted, 2, 2)->isChecked());
    auto* clock = restarted->findChild<QLabel*>(u"TimeProgressLbl"_s);
    // The clock goes on from the 7 minutes stored in the folder, not from 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock->text() == u"7/15分"_s; }, kWaitMs));

    // Row 6 is sub-question 2-1, ordinal 4.
    QTest::mouseClick(Option(*restarted, 6, 3), Qt::LeftButton);
    // The new answer takes the fourth of nine places, and the 2 from before the restart is still
    // in the first. Had the restored answer reached only the button, this write would have lost
    // it.
    EXPECT_EQ(Exam().Bytes(u"system/1/a.csv"_s), "03,1,12345,1001,2,,,3,,,,,\r\n");
    EXPECT_EQ(folder_.ExamTime(kPart, u"now"_s), u"7"_s);
}

TEST_F(TestWindowTest, PackageTextThatLooksLikeMarkupIsShownAsTyped) {
    // XX has no fixed test name, so the title takes the exam name with the markup in it.
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"試験コード"_s, u"XX"_s);
    Exam().SetIni(u"system/system.ini"_s, kBasic, u"試験名"_s, u"<b>表計算</b>"_s);
    Exam().SetIni(kSetup, kBasic, u"設問表示名"_s, u"<i>小問</i>"_s);
    Exam().SetIni(kSetup, u"問題表示名"_s, u"1"_s, u"<u>第一問</u>"_s);
    auto window = Open();
    // A QLabel in its default text format renders text that looks like HTML, so the labels have to
    // be set up to show the tags as they stand.
    ExpectShownAsTyped(window->findChild<QLabel*>(u"TitleLbl"_s), u"<b>表計算</b>"_s);
    ExpectShownAsTyped(window->findChild<QLabel*>(u"QuestionLbl"_s), u"<i>小問</i>"_s);
    ExpectShownAsTyped(window->findChild<QLabel*>(u"ToiLbl1"_s), u"<u>第一問</u>"_s);
}

TEST_F(TestWindowTest, SubQuestionModeGoesThroughTheHeadingsToTheFirstSubQuestion) {
    auto window = Open();
    auto* browser = window->findChild<PageBrowser*>(u"QuestionBrowser"_s);
    auto* modes = window->findChild<QComboBox*>(u"PrintCmb"_s);
    ASSERT_EQ(modes->count(), 3);
    modes->setCurrentIndex(2);
    // setCurrentIndex emits no activated signal, which Qt reserves for a choice by the user, so
    // the test sends it itself.
    Q_EMIT modes->activated(2);
    EXPECT_TRUE(WaitForPage(browser, u"html/q/midashi/1/index.html"_s));
    // The mode starts on heading page 1, so two presses lead through the pages 2 and 3, and the
    // third reaches sub-question 1-1.
    for (const QString& page :
         {u"midashi/2/index.html"_s, u"midashi/3/index.html"_s, u"setsumon/1-1/index.html"_s}) {
        window->NextBtnClick();
        EXPECT_TRUE(WaitForPage(browser, page)) << page.toStdString();
    }
    // Panel 1 is the heading row of question 1 and panel 2 is sub-question 1-1; the rows of other
    // sub-questions stay hidden in this mode.
    EXPECT_TRUE(window->findChild<QWidget*>(u"KaitoPanel1"_s)->isVisibleTo(window.get()));
    EXPECT_TRUE(window->findChild<QWidget*>(u"KaitoPanel2"_s)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->findChild<QWidget*>(u"KaitoPanel3"_s)->isVisibleTo(window.get()));
    window->BackBtnClick();
    EXPECT_TRUE(WaitForPage(browser, u"midashi/3/index.html"_s));
    const QString log = folder_.Log(kPart);
    EXPECT_TRUE(log.contains(u"KDMainT：知識試験：設問表示を選択"_s));
    // Matches the three presses above; the step back must not be logged as a next.
    EXPECT_EQ(log.count(u"KDMainT：知識試験：設問別表示：次へボタン押下"_s), 3);
}

TEST_F(TestWindowTest, OverlayLeavesTheScrollBarsFreeAndPassesFocusAndWheel) {
    // A page larger than the browser both ways.
    QFile page(Exam().FilePath(u"system/1/html/q/all/index.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write("<html><body style=\"margin:0;width:3000px;height:3000px\">wide</body></html>");
    page.close();

    auto window = Open();
    auto* browser = window->findChild<PageBrowser*>(u"QuestionBrowser"_s);
    auto* overlay = window->findChild<TNkTransparent*>(u"NkTransparent"_s);
    // Page loaded has set the zoom; the overlay follows the page's scroll bars right after.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Evaluate(browser, u"document.body.style.zoom"_s).toString() == u"1"_s; },
        kWaitMs));
    // The cover must be smaller than the browser both ways, yet less than 30 pixels narrower, so
    // that it frees the scroll bar without uncovering the page beside it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return overlay->height() < browser->height() && overlay->width() < browser->width() &&
                   overlay->width() > browser->width() - 30;
        },
        kWaitMs));
    EXPECT_EQ(overlay->pos(), browser->pos());

    // An angle of -120 is one notch of a usual wheel towards the user. The event goes to the
    // cover, so the page can move by its 40 pixels only if the cover passes it on.
    QWheelEvent down(QPointF(10, 10), overlay->mapToGlobal(QPointF(10, 10)), QPoint(),
                     QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(overlay, &down);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Evaluate(browser, u"window.scrollY"_s).toInt() == 40; }, kWaitMs));

    // Qt gives the keyboard focus to a widget only within the active window, so the window is
    // activated before the click.
    window->activateWindow();
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The browser may hand its focus to a proxy widget, and either of the two is accepted.
    EXPECT_TRUE(browser->hasFocus() ||
                (browser->focusProxy() && browser->focusProxy()->hasFocus()));
}

TEST_F(TestWindowTest, FolderNameReachesThePageAsText) {
    // A folder name that would be markup if it were put in as such.
    QTemporaryDir links;
    const QString name = u"<i>x<i>&amp;\""_s;
    const QString link = links.filePath(name);
    ASSERT_TRUE(QFile::link(QDir(Exam().Path()).absolutePath(), link));
    SetProgramFolder(link);

    auto window = Open();
    auto* browser = window->findChild<PageBrowser*>(u"QuestionBrowser"_s);
    QVariant text;
    // Polled because the name is written after the page has loaded. The script appends the number
    // of child elements, and the 0 at the end shows that the tags in the name created none.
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

TEST_F(TestWindowTest, EndFlowRecordsHowThePartEnded) {
    struct Row {
        const char* name;
        bool debug;
        bool sample;
        QString normalEnd;
    };
    const Row rows[] = {
        {"ended by the candidate", false, false, u"E"_s},
        {"debug run", true, false, QString()},
        {"sample edition", false, true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder is shared by the rows, so the mark of the first row has to be cleared before
        // the next one is judged.
        Exam().SetIni(kSetup, kBasic, u"正常終了"_s, QString());
        // The sample setting has to be in the file before the window opens, whereas DebugFlg is a
        // member and is set on the open window.
        Exam().SetIni(u"system/system.ini"_s, kBasic, u"サンプル問題"_s,
                      row.sample ? u"1"_s : u"0"_s);
        auto window = Open();
        window->DebugFlg = row.debug;
        ModalScript script;
        script.Then(u"frmKDMT0010"_s, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); });
        window->close();
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(window->isVisible());
        // E is written only when the candidate ends a real test; debug runs and the sample edition
        // go through the same end flow but leave the value empty.
        EXPECT_EQ(Exam().Ini(kSetup, kBasic, u"正常終了"_s), row.normalEnd);
        EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainT：知識試験：終了処理３"_s));
    }
}

// Cancelling must take back the whole close: the window stays, the clock keeps running and no end
// mark is written.
TEST_F(TestWindowTest, DecliningTheEndKeepsTheTestGoing) {
    auto window = Open();
    ModalScript script;
    script.Then(u"frmKDMT0010"_s, [](QWidget* dialog) { ClickButton(dialog, "CancelBtn"); });
    window->close();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Clock().ShikenTimer.isActive());
    EXPECT_TRUE(folder_.Log(kPart).contains(u"KDMainT：知識試験：終了キャンセル"_s));
    EXPECT_EQ(Exam().Ini(kSetup, kBasic, u"正常終了"_s), QString());
}

TEST_F(TestWindowTest, TimeOverExtendedInTheSummaryResumesTheTest) {
    folder_.SetTimeControl(true);
    // Ten minutes of ten are used up; the proctor may add up to half of the base time.
    folder_.SetExamTime(kPart, u"all"_s, u"10"_s);
    folder_.SetExamTime(kPart, u"now"_s, u"10"_s);
    ModalScript script;
    // The steps answer the dialogs in the order in which they open: the time label of the summary
    // leads to the proctor's dialogs, where 5 minutes are entered and then confirmed. 5 is the
    // most that a base time of 10 allows.
    script
        .Then(u"frmKDMT0010"_s,
              [](QWidget* dialog) {
                  auto* link = dialog->findChild<QLabel*>(u"ShikenTimeLbl"_s);
                  QTest::mouseClick(link, Qt::LeftButton);
              })
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDTP0200"_s,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"5"_s);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDTP0210"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
    // Open isn't used because it waits for a running clock, and here the time is already used up
    // when the window appears.
    auto window = std::make_unique<TfrmKDMainT>(nullptr, kPart, 96);
    window->show();
    // The first tick finds the time used up and ends the test; the proctor extends it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Finished(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kWaitMs));
    EXPECT_FALSE(window->ShikenTimeOutFlg());
    EXPECT_TRUE(window->Clock().ShikenTimer.isActive());
    // 10 minutes of base time plus the 5 added.
    EXPECT_EQ(window->Clock().ShikenTime, 15);
    EXPECT_EQ(Exam().Ini(kSetup, kBasic, u"正常終了"_s), QString());
}

TEST_F(TestWindowTest, TimeOverWhileTheNotesAreOpenClosesThemWithTheTest) {
    folder_.SetTimeControl(true);
    folder_.SetExamTime(kPart, u"all"_s, u"10"_s);
    // Has to exist before the window opens, so that its clock runs on this time from the start.
    FakeTimeSource clock(QDateTime(QDate(2019, 6, 1), QTime(9, 0)));
    auto window = Open();
    ModalScript script;
    // The time jumps while the notes are open: 10 × 60 × 1000 ms is the whole exam time, so the
    // next tick finds it over and the summary must follow.
    script.Then(u"frmKDTP0040"_s, [&](QWidget*) { clock.Advance(10 * 60 * 1000); })
        .Then(u"frmKDMT0010"_s, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); });
    // Were the notes left open, only their own close button would end them.
    bool notesLeftOpen = false;
    QTimer guard;
    // Keeps a failing run from hanging. TyuiBtnClick doesn't return while the notes are open, so
    // the timer is started before that call and closes them if nothing else has.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (window->priKDBG0020Form) {
            notesLeftOpen = true;
            window->priKDBG0020Form->close();
        }
    });
    guard.start(kWaitMs);

    window->TyuiBtnClick();

    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(notesLeftOpen);
    // The pointer must be cleared along with the notes, since other code, like the guard above,
    // takes a set pointer for an open window.
    EXPECT_EQ(window->priKDBG0020Form, nullptr);
    EXPECT_FALSE(window->isVisible());
    // T stands for an end by time, in contrast to the E of a candidate who ends the test.
    EXPECT_EQ(Exam().Ini(kSetup, kBasic, u"正常終了"_s), u"T"_s);
}

// Packages the answer sheet cannot hold.
TEST(TestWindowPackageLimits, RejectedWithACodedMessageAndNothingLost) {
    // Each spoils the demo exam of three questions with three sub-questions in its own way.
    const auto options = [](const QString& value) {
        // Captures by value because the returned function is called later, when the parameter no
        // longer exists.
        return [value](const TestExamFolder& exam) {
            for (int q = 1; q <= 3; ++q) {
                for (int s = 1; s <= 3; ++s) {
                    // A single wrong count is enough for 6, and it keeps 1-1 the one the reason
                    // names. The 0 has to go into all nine, because one sub-question with options
                    // would make the package valid.
                    if (value == u"6"_s && (q > 1 || s > 1))
                        continue;
                    exam.SetIni(kSetup, u"選択数"_s, u"%1-%2"_s.arg(q).arg(s), value);
                }
            }
        };
    };
    const auto folders = [](int first, int last, int question) {
        // Adds sub-question folders first to last to one question; mkpath makes them without
        // touching what is there. For question 9 there is no question folder, which makes 9-1 a
        // stray entry.
        return [=](const TestExamFolder& exam) {
            for (int m = first; m <= last; ++m)
                QDir().mkpath(
                    exam.FilePath(u"system/1/html/q/setsumon/%1-%2"_s.arg(question).arg(m)));
        };
    };
    struct Row {
        const char* name;
        std::function<void(const TestExamFolder&)> spoil;
        QString reason;
    };
    const Row rows[] = {
        // 3 + 9 rows and 96 more sub-question folders of question 1.
        {"more than 100 rows", folders(4, 99, 1), u"解答欄の行数が100を超えています（108行）。"_s},
        {"six options", options(u"6"_s), u"選択数が0～5の範囲外です（1-1=6）。"_s},
        {"no option anywhere", options(u"0"_s), u"選択肢のある設問がありません。"_s},
        {"a sub-question of no question", folders(1, 1, 9), u"問題のない設問があります（9-1）。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestExamFolder exam;
        SetProgramFolder(exam.Path());
        row.spoil(exam);
        // Answers from before are put in place to show at the end that a refused package leaves
        // them byte for byte as they were.
        QFile answers(exam.FilePath(u"system/1/a.csv"_s));
        ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
        answers.write("03,1,12345,1001,2\r\n");
        answers.close();
        RecordingMessagePresenter messages;

        EXPECT_EQ(RunKnowledgeTestWindow(nullptr, kPart), TestOutcome::Refused)
            << "the program must end";
        // Fatal because the checks below index the first message; it also rules out a second
        // message for the same refusal.
        ASSERT_EQ(messages.Messages().size(), 1);
        EXPECT_TRUE(messages.Messages()[0].Content.Text.contains(
            u"試験ファイルの内容が解答欄の範囲を超えています。"_s));
        EXPECT_TRUE(messages.Messages()[0].Content.Text.contains(row.reason));
        // The log line carries the code E11 and joins the general text and the reason without a
        // gap, so it is compared as one string after decoding.
        EXPECT_TRUE(
            DecodeCp932(exam.Bytes(u"system/1/log.txt"_s))
                .contains(
                    u"KDMainT：知識試験：E11試験ファイルの内容が解答欄の範囲を超えています。"_s +
                    row.reason));
        EXPECT_EQ(exam.Bytes(u"system/1/a.csv"_s), "03,1,12345,1001,2\r\n");
        EXPECT_EQ(exam.Ini(kSetup, kBasic, u"試験開始"_s), u"0"_s) << "the test never began";
        EXPECT_EQ(exam.Ini(kSetup, kBasic, u"正常終了"_s), QString());
    }
}

}  // namespace
}  // namespace kd
