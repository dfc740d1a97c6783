#include "flow/main_window.h"

#include "common/message_box.h"
#include "common/program_folder.h"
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
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class StageMachineTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    std::unique_ptr<TfrmKDBG0010> Start(const QString& buKbn, bool next = false) {
        auto window = std::make_unique<TfrmKDBG0010>(StartOptions{buKbn, true, next});
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->PrintKbn != kStageNone; }, 10000));
        return window;
    }

    // Opacity of each page that exists: linkage, examinee, notes, start (-1: none).
    static std::vector<int> Opacities(const TfrmKDBG0010& window) {
        auto of = [](const StagePage* page) { return page ? page->Opacity() : -1; };
        return {of(window.PriFrmKDRK0010), of(window.PriFrmKDTP0020), of(window.PriFrmKDTP0030),
                of(window.PriFrmKDTP0060)};
    }

    void RemoveNotes() { QFile::remove(exam_.FilePath(u"system/1/html/c/index1.html"_s)); }

    TestExamFolder exam_;
    RecordingMessagePresenter boxes_;
};

TEST_F(StageMachineTest, WalksForwardAndBackThroughThePages) {
    auto window = Start(u"1"_s);
    EXPECT_EQ(window->PrintKbn, 20);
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
        auto window = Start(u"1"_s, true);
        EXPECT_EQ(window->PrintKbn, 25);
        EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 0, 255, 0}));
        window->BackBtnClick();
        EXPECT_EQ(window->PrintKbn, 20) << "back from the first notes page";
    }
    RemoveNotes();
    auto window = Start(u"1"_s, true);
    EXPECT_EQ(window->PrintKbn, 30);
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 0, -1, 255}));
}

TEST_F(StageMachineTest, LinkageRunsFirstAndHidesTheCloseButton) {
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"連携未実行"_s, u"1"_s);
    auto window = Start(u"1"_s);
    auto* closePnl = window->findChild<QWidget*>(u"ClosePnl"_s);
    ASSERT_NE(closePnl, nullptr);
    EXPECT_EQ(window->PrintKbn, 10);
    EXPECT_FALSE(closePnl->isVisibleTo(window.get()));
    EXPECT_EQ(window->PriFrmKDTP0020->Opacity(), 0);

    // The demo's correct-example tool reports success, and the page moves on by itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PrintKbn == 20; }, 20000));
    EXPECT_EQ(Opacities(*window), (std::vector<int>{0, 255, 0, 0}));
    EXPECT_TRUE(closePnl->isVisibleTo(window.get()));
    EXPECT_EQ(exam_.Ini(u"system/system.ini"_s, u"基本情報"_s, u"連携未実行"_s), u"E"_s);
}

TEST_F(StageMachineTest, AnswerFileCreationStaysOnTheExamineePage) {
    auto window = Start(u"3"_s);
    EXPECT_EQ(window->PrintKbn, 60);
    EXPECT_EQ(Opacities(*window), (std::vector<int>{-1, 255, -1, -1}));
    window->NextBtnClick();
    EXPECT_EQ(window->PrintKbn, 60);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->PriFrmKDTP0020->Opacity(), 255);
}

TEST_F(StageMachineTest, ExtensionShortcutActsOnlyAtTheStartScreen) {
    auto window = Start(u"1"_s);
    for (int stage : {20, 25}) {
        SCOPED_TRACE(stage);
        window->ShortCutSCTExecute();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        window->NextBtnClick();
    }
    ASSERT_EQ(window->PrintKbn, 30);
    ModalScript script;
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
    script.Then(u"frmKDED0010"_s, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); });
    window->CloseImgClick();

    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(exam_.Ini(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s), u"123"_s);
}

TEST_F(StageMachineTest, CloseRequestsOfTheSystemAreRefused) {
    auto window = Start(u"1"_s);
    for (QWidget* target : std::initializer_list<QWidget*>{window.get(), window->PriFrmKDTP0020}) {
        QCloseEvent request;
        QApplication::sendEvent(target, &request);
        EXPECT_FALSE(request.isAccepted()) << target->objectName().toStdString();
    }
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StageMachineTest, StartRunsTheTestAndHandsOverToTheNextPart) {
    auto window = Start(u"1"_s);
    window->NextBtnClick();
    window->NextBtnClick();
    ASSERT_EQ(window->PrintKbn, 30);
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
    EXPECT_EQ(window->PrintKbn, 50);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(boxes_.Messages().isEmpty());

    window->NextBtnClick();
    ASSERT_EQ(boxes_.Messages().size(), 1);
    EXPECT_EQ(boxes_.Messages()[0].Content.Text, u"試験EXEが存在しません。"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StageMachineTest, RefusedTestEndsTheProgramWithoutHandingOn) {
    InstallPartWindows({[](QWidget*, const QString&) { return false; }, {}, {}, {}});
    auto window = Start(u"1"_s);
    window->NextBtnClick();
    window->NextBtnClick();
    window->StartBtnClick();
    InstallPartWindows({});

    EXPECT_TRUE(boxes_.Messages().isEmpty()) << "no next part is looked for";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->CloseFlg);
}

}  // namespace
}  // namespace kd
