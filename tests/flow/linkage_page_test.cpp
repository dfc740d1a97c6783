/*
 * Checks the page that starts the correct-example tool and waits for its report in an ini file. A
 * fake launcher stands in for the tool, and its OnStart hook writes the report at once, later or
 * not at all. The page clears the old status, starts the tool and polls by timer; success moves on
 * to the next page, while failure leaves an error and an end button. Two flags matter: the tool's
 * status and the pending mark in system.ini, which decides whether the linkage runs again.
 */
#include "flow/linkage_page.h"

#include "common/program_folder.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"
#include "platform/fake_display_screen.h"
#include "platform/fake_program_launcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kStatusIni = u"system/CorrectExample/system.ini"_s;
const QString kSystemIni = u"system/system.ini"_s;
const QString kFailureText =
    u"正常にデータが展開できませんでした。\r\n試験監督者に展開エラーの旨をお知らせください。"_s;
// Only an upper limit: qWaitFor() returns as soon as its condition holds.
constexpr int kWaitMs = 10000;

class FakeStageActions : public StageActions {
public:
    void NextBtnClick() override { ++NextClicks; }
    void BackBtnClick() override { ++BackClicks; }
    void StartBtnClick() override { ++StartClicks; }
    int NextClicks = 0;
    int BackClicks = 0;
    int StartClicks = 0;
};

// Builds a folder whose linkage is still to be run, so 連携未実行 starts as "1".
ExamFolderPlan LinkagePending() {
    ExamFolderPlan plan;
    plan.Linkage = true;
    return plan;
}

class LinkagePageTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    QString ToolFile() const {
        return exam_.FilePath(u"system/CorrectExample/seitoureisakusei"_s + ExecutableSuffix());
    }
    // What the correct-example tool does once it has put the data in place or failed.
    static void Report(const TestExamFolder& exam, const QString& status) {
        exam.SetIni(kStatusIni, u"Information"_s, u"status"_s, status);
    }
    QString Status() const { return exam_.Ini(kStatusIni, u"Information"_s, u"status"_s); }
    QString Pending() const { return exam_.Ini(kSystemIni, u"基本情報"_s, u"連携未実行"_s); }

    static QLabel* Message(TfrmKDRK0010& page) { return page.findChild<QLabel*>(u"RenMesLbl"_s); }
    static TplButton* EndButton(TfrmKDRK0010& page) {
        return page.findChild<TplButton*>(u"EndBtn"_s);
    }
    static QTimer* CheckTimer(TfrmKDRK0010& page) {
        return page.findChild<QTimer*>(u"CheckTimer"_s);
    }

    TestExamFolder exam_{LinkagePending()};
    FakeProgramLauncher launcher_;
    FakeStageActions actions_;
    // Owner of the pages under test. They are locals of the test body and so are destroyed before
    // it, which keeps it from deleting them itself.
    QWidget owner_;
};

TEST_F(LinkagePageTest, ToolsSuccessMovesOnAndMarksTheLinkageDone) {
    // Runs while the page is starting the tool, so the report is there before the first timer
    // tick. The return value says whether the start succeeded.
    launcher_.OnStart = [this](const FakeProgramLauncher::Start&) {
        Report(exam_, u"1"_s);
        return true;
    };
    TfrmKDRK0010 page(&owner_, actions_, u"1"_s);
    // isHidden() gives the widget's own state. isVisible() would also depend on its ancestors, and
    // owner_ isn't shown here.
    EXPECT_TRUE(EndButton(page)->isHidden());
    EXPECT_FALSE(CheckTimer(page)->isActive()) << "nothing runs before the page is shown";
    EXPECT_EQ(Message(page)->text(), u"試験用データ展開中．．．"_s);

    page.ShowPage(255);
    EXPECT_EQ(CheckTimer(page)->interval(), 300);

    ASSERT_TRUE(QTest::qWaitFor([&] { return actions_.NextClicks == 1; }, kWaitMs));
    EXPECT_EQ(Status(), u"1"_s);
    // In this key "E" marks the linkage as done, while the same letter in the tool's status means
    // failure.
    EXPECT_EQ(Pending(), u"E"_s);
    EXPECT_TRUE(page.isHidden()) << "the page closes after handing on";
    EXPECT_FALSE(CheckTimer(page)->isActive());
    EXPECT_TRUE(EndButton(page)->isHidden());
    EXPECT_EQ(actions_.BackClicks + actions_.StartClicks, 0);
}

TEST_F(LinkagePageTest, WaitsForTheToolsNewReportNotAnOldOne) {
    // A success left over from an earlier run. If the page read it as the answer, it would move on
    // before the new data is in place.
    exam_.SetIni(kStatusIni, u"Information"_s, u"status"_s, u"1"_s);
    // Starts with a text that no status has, so a hook that was never called can't pass for a
    // cleared status.
    QString statusAtStart = u"not started"_s;
    launcher_.OnStart = [&](const FakeProgramLauncher::Start&) {
        statusAtStart = Status();
        return true;
    };
    TfrmKDRK0010 page(&owner_, actions_, u"1"_s);
    page.ShowPage(255);
    // Compares the whole list, which also proves that the tool was started exactly once.
    EXPECT_EQ(launcher_.Starts, (QList<FakeProgramLauncher::Start>{{ToolFile(), {}}}));
    EXPECT_EQ(statusAtStart, QString()) << "cleared before the tool starts";

    // Two ticks: the message blinks off and on again while no report is there.
    QLabel* message = Message(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return message->isHidden(); }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message->isHidden(); }, kWaitMs));
    EXPECT_EQ(actions_.NextClicks, 0);
    EXPECT_EQ(Pending(), u"1"_s);
    EXPECT_TRUE(EndButton(page)->isHidden());

    // The report arrives while the page is already polling, unlike in the test above, where it is
    // there from the start.
    Report(exam_, u"1"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return actions_.NextClicks == 1; }, kWaitMs));
    EXPECT_EQ(Pending(), u"E"_s);
}

TEST_F(LinkagePageTest, LaidOutForTheDisplaysDpi) {
    // Has to exist before the page, which is laid out in its constructor; it is never shown here.
    const FakeDisplayScreen display(120);
    TfrmKDRK0010 page(&owner_, actions_, u"1"_s);
    // 816 × 229 and the button at 358, 144, 100 × 30, as designed for 96 pixels per inch.
    EXPECT_EQ(page.size(), QSize(1020, 286));
    EXPECT_EQ(EndButton(page)->geometry(), QRect(448, 180, 125, 38));
}

// Every way the linkage can fail ends on the same error and the 終了 button, never on waiting.
TEST_F(LinkagePageTest, FailureShowsTheErrorAndOnlyTheEndButton) {
    struct Row {
        const char* name;
        // Prepares the folder and the launcher before the page is built, so each way of failing is
        // in place from the start.
        std::function<void(const TestExamFolder&, FakeProgramLauncher&)> arrange;
    };
    const Row rows[] = {
        {"the tool reports E",
         [](const TestExamFolder& exam, FakeProgramLauncher& launcher) {
             launcher.OnStart = [&exam](const FakeProgramLauncher::Start&) {
                 Report(exam, u"E"_s);
                 return true;
             };
         }},
        {"the tool cannot be started",
         [](const TestExamFolder&, FakeProgramLauncher& launcher) {
             launcher.OnStart = [](const FakeProgramLauncher::Start&) { return false; };
         }},
        {"an old success cannot be cleared",
         [](const TestExamFolder& exam, FakeProgramLauncher&) {
             Report(exam, u"1"_s);
             // With the file read-only the old "1" can't be removed. The page must end in the
             // error, as it couldn't tell that "1" from a new report.
             ASSERT_TRUE(QFile::setPermissions(exam.FilePath(kStatusIni), QFile::ReadOwner));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own folder, because the rows change the status and even the file's
        // permissions. The program folder must then be pointed at it, since SetUp() chose the
        // fixture's.
        const TestExamFolder exam(LinkagePending());
        SetProgramFolder(exam.Path());
        FakeProgramLauncher launcher;
        row.arrange(exam, launcher);
        FakeStageActions actions;
        TfrmKDRK0010 page(&owner_, actions, u"1"_s);
        const QSignalSpy endRequests(&page, &TfrmKDRK0010::EndRequested);
        page.ShowPage(255);

        TplButton* end = EndButton(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !end->isHidden(); }, kWaitMs));
        QLabel* message = Message(page);
        EXPECT_EQ(message->text(), kFailureText);
        EXPECT_FALSE(message->isHidden());
        EXPECT_FALSE(CheckTimer(page)->isActive()) << "the message stops blinking";
        EXPECT_EQ(end->CaptionA().Caption(), u"終了"_s);
        EXPECT_EQ(end->toolTip(), u"前へ"_s);
        EXPECT_EQ(actions.NextClicks, 0);
        // Unlike after a success, the pending mark keeps its "1".
        EXPECT_EQ(exam.Ini(kSystemIni, u"基本情報"_s, u"連携未実行"_s), u"1"_s)
            << "the next start runs the linkage again";
        // The failure alone must not end the program; the request goes out only when the candidate
        // clicks the button.
        EXPECT_EQ(endRequests.count(), 0);

        QTest::mouseClick(end, Qt::LeftButton);
        EXPECT_EQ(endRequests.count(), 1);
        EXPECT_EQ(actions.NextClicks + actions.BackClicks + actions.StartClicks, 0);
    }
}

}  // namespace
}  // namespace kd
