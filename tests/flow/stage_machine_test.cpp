/*
 * Drives the real main window through its stages and checks the stage number, the opacity of each
 * page and what is left in the exam folder. A test prepares the folder, opens the window with
 * Start, presses buttons by calling their handlers and reads the result from public members.
 * Message boxes are recorded, and dialogs are answered by a ModalScript queued before the call
 * that opens them. The program folder, the part windows and the topmost state are shared by the
 * whole program, so the fixture sets or resets them around each test.
 */
#include "flow/main_window.h"

#include "common/dialog_form.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/window_stacking.h"
#include "fixtures/exam_folder_fixture.h"
#include "flow/examinee_page.h"
#include "flow/linkage_page.h"
#include "flow/notes_page.h"
#include "flow/part_windows.h"
#include "flow/start_page.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Gives each test its own exam folder and message recorder. Tests that need another outcome call
// InstallPartWindows again before they press start.
class StageMachineTest : public testing::Test {
protected:
    // A knowledge test that is over as soon as it starts; the practical window is not installed.
    void SetUp() override {
        SetProgramFolder(exam_.Path());
        InstallPartWindows(
            {.RunKnowledgeTest = [](QWidget*, const QString&) { return TestOutcome::Held; }});
    }
    void TearDown() override {
        // The handlers are program-wide, and some capture locals of a test by reference, so they
        // must not stay installed after it.
        InstallPartWindows({});
        // A debug start leaves the program-wide topmost state off; the next test must not inherit
        // that.
        SetProgramWindowsTopmost(true);
    }

    // Opens the window and waits up to ten seconds until its pages exist. Answer-file creation
    // makes no start page, so the wait then ends on the part code instead. A timeout is recorded
    // as a failure but the window is still returned. Debug is on by default, which keeps the
    // windows from being topmost.
    std::unique_ptr<TfrmKDBG0010> Start(const QString& buKbn, bool next = false,
                                        bool debug = true) {
        auto window = std::make_unique<TfrmKDBG0010>(StartOptions{buKbn, debug, next});
        window->show();
        // The pages behind the first one come once it is on the screen; the start screen is the
        // last of them.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window->PrintKbn != kStageNone &&
                       (window->BuKbn == kAnswerFileCreationCode || window->PriFrmKDTP0060);
            },
            10000));
        return window;
    }

    // Opacity of each page that exists: linkage, examinee, notes, start (-1: none).
    static std::vector<int> Opacities(const TfrmKDBG0010& window) {
        auto of = [](const StagePage* page) { return page ? page->Opacity() : -1; };
        return {of(window.PriFrmKDRK0010), of(window.PriFrmKDTP0020), of(window.PriFrmKDTP0030),
                of(window.PriFrmKDTP0060)};
    }

    // Call it before Start: the notes page is made only if its first file is there when the window
    // chooses its pages.
    void RemoveNotes() { QFile::remove(exam_.FilePath(u"system/1/html/c/index1.html"_s)); }

    // From kStageTest on, next no longer leads to the start screen; without the second condition
    // the loop would not end there.
    static void ToTheStartScreen(TfrmKDBG0010& window) {
        while (window.PrintKbn != kStageStart && window.PrintKbn < kStageTest)
            window.NextBtnClick();
    }

    TestExamFolder exam_;
    // Receives the message boxes, so a test can read their texts without anyone having to close
    // them.
    RecordingMessagePresenter boxes_;
};

TEST_F(StageMachineTest, WalksForwardAndBackThroughThePages) {
    auto window = Start(u"1"_s);
    EXPECT_EQ(window->PrintKbn, 20);
    // No linkage is pending, so that page does not exist (-1). Notes and start screen exist
    // already but are fully transparent (0).
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 255, 0, 0}));

    struct Step {
        const char* name;
        bool next;
        int printKbn;
        std::vector<int> opacities;
    };
    const Step steps[] = {
        {"20 next: notes", true, 25, {-1, 0, 255, 0}},
        {"25 next: start screen", true, 30, {-1, 0, 0, 255}},
        {"30 back: notes", false, 25, {-1, 0, 255, 0}},
        {"25 back: examinee", false, 20, {-1, 255, 0, 0}},
        {"20 back does nothing", false, 20, {-1, 255, 0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.next ? window->NextBtnClick() : window->BackBtnClick();
        EXPECT_EQ(window->PrintKbn, step.printKbn);
        EXPECT_EQ(Opacities(*window), step.opacities);
    }
}

TEST_F(StageMachineTest, WithoutNotesTheStartScreenFollowsTheExamineePage) {
    RemoveNotes();
    auto window = Start(u"1"_s);
    EXPECT_EQ(window->PriFrmKDTP0030, nullptr);
    window->NextBtnClick();
    EXPECT_EQ(window->PrintKbn, 30);
    window->BackBtnClick();
    EXPECT_EQ(window->PrintKbn, 20);
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 255, -1, 0}));
}

TEST_F(StageMachineTest, NextCopyOpensOnNotesOrStartScreen) {
    {
        // The block destroys the first window before the notes are removed and the second one
        // opens.
        auto window = Start(u"1"_s, true);
        EXPECT_EQ(window->PrintKbn, 25);
        EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 0, 255, 0}));
        window->BackBtnClick();
        // The examinee page was made although -next skipped it, so there is a page to go back to.
        EXPECT_EQ(window->PrintKbn, 20) << "back from the first notes page";
    }
    RemoveNotes();
    auto window = Start(u"1"_s, true);
    EXPECT_EQ(window->PrintKbn, 30);
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 0, -1, 255}));
}

TEST_F(StageMachineTest, LinkageRunsFirstAndHidesTheCloseButton) {
    // "1" marks the linkage as pending. The program replaces it with "E" itself, which the last
    // check of this test reads.
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"連携未実行"_s, u"1"_s);
    auto window = Start(u"1"_s);
    auto* closePnl = window->findChild<QWidget*>(u"ClosePnl"_s);
    ASSERT_NE(closePnl, nullptr);
    EXPECT_EQ(window->PrintKbn, 10);
    // isVisibleTo asks whether the button would show if the window did, so the answer does not
    // depend on the state of the window itself.
    EXPECT_FALSE(closePnl->isVisibleTo(window.get()));
    EXPECT_EQ(window->PriFrmKDTP0020->Opacity(), 0);

    // The demo's correct-example tool reports success, and the page moves on by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PrintKbn == 20; }, 20000));
    // This is read straight after the wait, so the cross-fade has to be complete by the time
    // PrintKbn is 20. The linkage page is kept at opacity 0, not freed, hence 0 and not -1.
    EXPECT_EQ(Opacities(*window), (std::vector<int>{0, 255, 0, 0}));
    EXPECT_TRUE(closePnl->isVisibleTo(window.get()));
    EXPECT_EQ(exam_.Ini(u"system/system.ini"_s, u"基本情報"_s, u"連携未実行"_s), u"E"_s);
}

TEST_F(StageMachineTest, AnswerFileCreationStaysOnTheExamineePage) {
    // The folder has two parts, so code 3 lies beyond the last one and selects answer-file
    // creation, which needs the examinee page alone.
    auto window = Start(u"3"_s);
    EXPECT_EQ(window->PrintKbn, 60);
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 255, -1, -1}));
    // At stage 60 next asks for the confirmation of the answer file and leaves the stage number as
    // it is.
    window->NextBtnClick();
    EXPECT_EQ(window->PrintKbn, 60);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PriFrmKDTP0020->Opacity(), 255);
}

TEST_F(StageMachineTest, ExtensionShortcutActsOnlyAtTheStartScreen) {
    auto window = Start(u"1"_s);
    // Each round tries the shortcut and then moves on one stage, so the loop ends at stage 30.
    for (int stage : {20, 25}) {
        SCOPED_TRACE(stage);
        window->ShortCutSCTExecute();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        window->NextBtnClick();
    }
    ASSERT_EQ(window->PrintKbn, 30);
    ModalScript script;
    // Queued first because the shortcut opens a modal dialog and does not return until the script
    // has cancelled it.
    script.Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "CancelBtn"); });
    window->ShortCutSCTExecute();
    EXPECT_TRUE(script.Finished()) << "the proctor's consent opens at stage 30";
}

TEST_F(StageMachineTest, ConfirmedCloseKeepsWhatWasTyped) {
    auto window = Start(u"1"_s);
    auto* venue = window->PriFrmKDTP0020->findChild<QLineEdit*>(u"KaiCdEdt"_s);
    ASSERT_NE(venue, nullptr);
    QTest::keyClicks(venue, u"123"_s);

    ModalScript script;
    // Closing asks for confirmation; EndBtn is the answer that lets the program end.
    script.Then(u"frmKDED0010"_s, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); });
    window->CloseImgClick();

    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(window->isVisible());
    // The venue code was typed but next was never pressed, so it is the close itself that has to
    // write it to the file.
    EXPECT_EQ(exam_.Ini(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s), u"123"_s);
}

TEST_F(StageMachineTest, CloseRequestsOfTheSystemAreRefused) {
    auto window = Start(u"1"_s);
    for (QWidget* target : std::initializer_list<QWidget*>{window.get(), window->PriFrmKDTP0020}) {
        QCloseEvent request;
        // A close event starts out accepted, so a refusal shows only if the handler of the window
        // or page ignores it.
        QApplication::sendEvent(target, &request);
        EXPECT_FALSE(request.isAccepted()) << target->objectName().toStdString();
    }
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StageMachineTest, StartRunsTheTestAndHandsOverToTheNextPart) {
    auto window = Start(u"1"_s);
    // Two steps lead from the examinee page over the notes to the start screen, 20 to 25 to 30.
    window->NextBtnClick();
    window->NextBtnClick();
    ASSERT_EQ(window->PrintKbn, 30);
    // The installed handler returns Held at once, so this single call runs the test, frees the
    // pages and looks for the program of part 2.
    window->StartBtnClick();

    EXPECT_EQ(window->PriFrmKDTP0020, nullptr) << "the pages are freed at the start";
    EXPECT_EQ(window->PriFrmKDTP0060, nullptr);
    ASSERT_EQ(boxes_.Messages().size(), 1) << "part 2 has no copy in this folder";
    EXPECT_EQ(boxes_.Messages()[0].Content.Text, u"試験EXEが存在しません。"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StageMachineTest, SampleEditionShowsTheResultBeforeTheNextPart) {
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"サンプル問題"_s, u"1"_s);
    auto window = Start(u"1"_s);
    window->NextBtnClick();
    window->NextBtnClick();
    window->StartBtnClick();
    // In the sample edition a held test stops at stage 50. The search for the next part, and with
    // it the message, waits for next.
    EXPECT_EQ(window->PrintKbn, 50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(boxes_.Messages().isEmpty());

    window->NextBtnClick();
    ASSERT_EQ(boxes_.Messages().size(), 1);
    EXPECT_EQ(boxes_.Messages()[0].Content.Text, u"試験EXEが存在しません。"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StageMachineTest, RefusedTestEndsTheProgramWithoutHandingOn) {
    // Replaces the handler of SetUp; Refused means the program ends here, unlike Held, which goes
    // on to the next part.
    InstallPartWindows(
        {.RunKnowledgeTest = [](QWidget*, const QString&) { return TestOutcome::Refused; }});
    auto window = Start(u"1"_s);
    window->NextBtnClick();
    window->NextBtnClick();
    window->StartBtnClick();

    EXPECT_TRUE(boxes_.Messages().isEmpty()) << "no next part is looked for";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->CloseFlg);
}

// Neither a missing handler nor NoWindow may count as a test that was held: the candidate gets an
// error box and a log entry, and the exam data stays as it was.
TEST_F(StageMachineTest, PartWithoutItsTestWindowIsNotSat) {
    struct Row {
        const char* name;
        QString part;
        TestOutcome knowledge;
        QString kind;
    };
    const Row rows[] = {
        {"practical part, no practical window in the program", u"2"_s, TestOutcome::Held, u"2"_s},
        {"knowledge window that could not be created", u"1"_s, TestOutcome::NoWindow, u"1"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row, so files changed by the first row cannot affect the second. It
        // replaces the fixture's folder as program folder.
        TestExamFolder exam;
        SetProgramFolder(exam.Path());
        PutFile(exam.FilePath(u"system/1/a.csv"_s), "03,1,12345,1001,2\r\n");
        const QStringList answerFolder =
            QDir(exam.FilePath(u"実技用"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Comparing two empty listings at the end would prove nothing, so the folder must hold
        // something beforehand.
        ASSERT_FALSE(answerFolder.isEmpty());
        const TestOutcome knowledge = row.knowledge;
        InstallPartWindows(
            {.RunKnowledgeTest = [knowledge](QWidget*, const QString&) { return knowledge; }});
        // Takes over from the recorder of the fixture and starts empty for each row, which the
        // count of one message below relies on.
        RecordingMessagePresenter boxes;

        // Debug is off here so that the windows start topmost and the later check can tell whether
        // that state was restored.
        auto window = Start(row.part, false, false);
        ToTheStartScreen(*window);
        window->StartBtnClick();

        ASSERT_EQ(boxes.Messages().size(), 1);
        EXPECT_EQ(boxes.Messages()[0].Content.Title, u"エラー"_s);
        EXPECT_EQ(boxes.Messages()[0].Content.Text,
                  u"試験画面を表示できません。\r\n\r\n試験区分："_s + row.kind);
        EXPECT_TRUE(window->CloseFlg);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(ProgramWindowsTopmost()) << "the topmost state is back";
        const QString setup = u"system/"_s + row.part + u"/setup.ini"_s;
        // The mark of a normal end must stay empty, or the part would look as if it had been sat.
        EXPECT_EQ(exam.Ini(setup, u"基本情報"_s, u"正常終了"_s), QString());
        EXPECT_EQ(exam.Bytes(u"system/1/a.csv"_s), "03,1,12345,1001,2\r\n");
        EXPECT_EQ(
            QDir(exam.FilePath(u"実技用"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            answerFolder);
        EXPECT_TRUE(
            QDir(exam.ParentPath()).entryList({u"*.kdz"_s, u"*.zip"_s}, QDir::Files).isEmpty())
            << "nothing is packaged";
        // The log is written in code page 932 and has to be decoded before the comparison. Its
        // text is a single line, without the line breaks of the message box.
        EXPECT_TRUE(DecodeCp932(exam.Bytes(u"system/"_s + row.part + u"/log.txt"_s))
                        .contains(u"\tKDBG0010：E11試験画面を表示できません。試験区分："_s +
                                  row.kind + u"\r\n"_s));
    }
}

TEST_F(StageMachineTest, PracticalTestRunsWithTheProgramWindowsNotTopmost) {
    struct Row {
        const char* name;
        bool debug;
        bool topmostAfter;
    };
    const Row rows[] = {
        {"exam run: topmost again afterwards", false, true},
        {"debug run: never topmost", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // These start as true so that the checks for false also fail if the handler is never
        // called.
        bool topmostDuring = true;
        bool mainHintDuring = true;
        bool dialogHintDuring = true;
        // Filled in after Start returns. The handler captures it by reference and runs at
        // StartBtnClick, when it is already set.
        QWidget* mainWindow = nullptr;
        InstallPartWindows({.RunPracticalTest = [&](QWidget* owner, const QString&) {
            topmostDuring = ProgramWindowsTopmost();
            mainHintDuring = mainWindow->windowFlags() & Qt::WindowStaysOnTopHint;
            // A dialog opened during the test shows whether new windows follow the current state,
            // not just those that were already open.
            TfrmKDDialogForm dialog(owner, {200, 100});
            dialogHintDuring = dialog.windowFlags() & Qt::WindowStaysOnTopHint;
            // The test window ends the program itself.
            return TestOutcome::Refused;
        }});
        auto window = Start(u"2"_s, false, row.debug);
        mainWindow = window.get();
        EXPECT_EQ(ProgramWindowsTopmost(), !row.debug);
        ToTheStartScreen(*window);
        window->StartBtnClick();

        EXPECT_FALSE(topmostDuring);
        EXPECT_FALSE(mainHintDuring);
        EXPECT_FALSE(dialogHintDuring) << "a window opened during the test is not topmost";
        EXPECT_EQ(ProgramWindowsTopmost(), row.topmostAfter);
        // The program-wide state and the flag of the open window are separate, so restoring one
        // does not prove the other.
        EXPECT_EQ(bool(window->windowFlags() & Qt::WindowStaysOnTopHint), row.topmostAfter);
    }
}

}  // namespace
}  // namespace kd
