// The practical test window and the office window beside it: the window reports about the office
// window (as the platform's watcher delivers them), the version check against the stand-in office
// program, the placement on the desktop (the platform's fake) and the window's follow-up.
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "common/message_box.h"
#include "platform/fake_desktop_windows.h"
#include "platform/fake_display_screen.h"
#include "platform/fake_program_launcher.h"
#include "platform/fake_window_reports.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "practical/arrangement/arrangement_fixture.h"
#include "standin_office/standin_office.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"2"_s;
const QString kSystem = u"system/system.ini"_s;
const QString kBasic = u"基本情報"_s;
constexpr WindowId kOffice = 0x1400007;
constexpr int kWaitMs = 30000;
// Docked on the left, 365 wide at x = -3, on the 1920 × 1040 work area.
const QString kPlacedLeft = u"move %1 362,0 1558x1040"_s.arg(kOffice);

// The desktop of the fake, which also lets a test act while the window moves the office window,
// as the window system may report meanwhile.
class ReportingDesktop final : public DesktopWindows {
public:
    explicit ReportingDesktop(FakeDesktopWindows& inner)
        : inner_(inner), previous_(SetDesktopWindows(this)) {}
    ~ReportingDesktop() override { SetDesktopWindows(previous_); }
    ReportingDesktop(const ReportingDesktop&) = delete;
    ReportingDesktop& operator=(const ReportingDesktop&) = delete;

    std::function<void()> WhileMoving;

    int RequestCloseOfWindowsTitled(const QString& title) override {
        return inner_.RequestCloseOfWindowsTitled(title);
    }
    QRect WorkArea() const override { return inner_.WorkArea(); }
    std::optional<WindowId> FindTitledWindowOfClass(const QString& windowClass) const override {
        return inner_.FindTitledWindowOfClass(windowClass);
    }
    WindowId FindWindowOfClass(const QString& windowClass) const override {
        return inner_.FindWindowOfClass(windowClass);
    }
    QString WindowClass(WindowId window) const override { return inner_.WindowClass(window); }
    bool IsWindow(WindowId window) const override { return inner_.IsWindow(window); }
    bool IsWindowVisible(WindowId window) const override { return inner_.IsWindowVisible(window); }
    WindowId ForegroundWindow() const override { return inner_.ForegroundWindow(); }
    bool BringToFront(WindowId window) override { return inner_.BringToFront(window); }
    bool RestoreWindow(WindowId window) override { return inner_.RestoreWindow(window); }
    bool MoveWindow(WindowId window, const QRect& outer) override {
        const bool moved = inner_.MoveWindow(window, outer);
        if (WhileMoving)
            std::exchange(WhileMoving, nullptr)();
        return moved;
    }
    QRect WindowRect(WindowId window) const override { return inner_.WindowRect(window); }

private:
    FakeDesktopWindows& inner_;
    DesktopWindows* previous_;
};

// The demo exam's practical part 2 for spreadsheets of version "7.4", a 1920 × 1040 work area at
// 96 DPI, and the stand-in answering as that version; its window is the fake desktop's, where the
// office suite opened it.
class PracticalWindowOfficeTest : public testing::Test {
protected:
    PracticalWindowOfficeTest() {
        folder_.Folder.SetIni(kSystem, kBasic, u"APPVERチェック文字"_s, u"7.4"_s);
        FakeDesktopWindows::Window office;
        office.Id = kOffice;
        office.ClassName = folder_.Folder.Ini(kSystem, kBasic, u"APP検索名"_s);
        office.Title = u"売上データ.xlsx - LibreOffice Calc"_s;
        office.Outer = QRect(100, 100, 1000, 700);
        desktop_.Windows = {office};
        StandinOptions options;
        options.Version = u"7.4"_s;
        office_ = std::make_unique<StandinOffice>(options);
        binding_ = std::make_unique<StandinOfficeBinding>(office_->ServerName());
    }

    void SetUp() override { ASSERT_TRUE(office_->Started()) << office_->Error().toStdString(); }

    std::unique_ptr<TfrmKDMainZ> Open() {
        auto window = std::make_unique<TfrmKDMainZ>(kPart, 96);
        window->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->Clock().ShikenTimer.isActive(); }, kWaitMs));
        desktop_.Requests.clear();
        return window;
    }

    QStringList Moves() const { return desktop_.Requests.filter(QRegularExpression(u"^move "_s)); }
    qsizetype Attaches() {
        return office_->Calls().filter(QRegularExpression(u"^attach "_s)).size();
    }
    void SetWindowMode(const QString& mode) const {
        folder_.Folder.SetIni(u"system/2/setup.ini"_s, u"画面情報"_s, u"ウィンドウを並べて配置"_s,
                              mode);
    }

    PracticalExamFolder folder_;
    FakeDisplayScreen screen_;
    FakeProgramLauncher launcher_;
    RecordingMessagePresenter messages_;
    FakeDesktopWindows desktop_;
    FakeWindowReports reports_;
    std::unique_ptr<StandinOffice> office_;
    std::unique_ptr<StandinOfficeBinding> binding_;
};

TEST_F(PracticalWindowOfficeTest, ANewOfficeWindowIsCheckedAndPlacedOncePerEventNumber) {
    auto window = Open();
    const qint64 event = reports_.CreatedOrActivated(kOffice);
    EXPECT_EQ(Attaches(), 1);
    EXPECT_EQ(window->CheckVersionLParam, event);
    EXPECT_EQ(desktop_.WindowRect(kOffice), QRect(362, 0, 1558, 1040));
    EXPECT_TRUE(messages_.Messages().isEmpty()) << "the version is the exam's";

    // The same event reported again runs nothing.
    desktop_.Requests.clear();
    ASSERT_TRUE(reports_.CreatedOrActivatedAgain(kOffice, event));
    EXPECT_EQ(Attaches(), 1);
    EXPECT_TRUE(desktop_.Requests.isEmpty());

    // Another window's report, also one without a class, is no office window's.
    for (const auto& [other, windowClass] :
         {std::pair{WindowId{0x2200001}, u"libreoffice-writer"_s},
          std::pair{WindowId{0x2200002}, QString()}}) {
        FakeDesktopWindows::Window writer;
        writer.Id = other;
        writer.ClassName = windowClass;
        writer.Title = u"報告書.docx"_s;
        desktop_.Windows.append(writer);
        reports_.CreatedOrActivated(other);
        EXPECT_EQ(window->CheckVersionLParam, event);
    }
    EXPECT_EQ(Attaches(), 1);

    // The next activation of the office window is checked again.
    reports_.CreatedOrActivated(kOffice);
    EXPECT_EQ(Attaches(), 2);
    EXPECT_EQ(window->OfficeCheck().CheckVersionCnt, 0);
}

TEST_F(PracticalWindowOfficeTest, TheSecondPlacementComesLaterWhileTheWindowGoesOnAnswering) {
    auto window = Open();
    reports_.CreatedOrActivated(kOffice);
    ASSERT_TRUE(window->SecondPlacementTimer.isActive());
    EXPECT_EQ(window->SecondPlacementTimer.interval(), 3000);
    EXPECT_TRUE(window->SecondPlacementTimer.isSingleShot());
    ASSERT_EQ(desktop_.WindowRect(kOffice), QRect(362, 0, 1558, 1040));

    // The suite moves its window once more as it finishes opening; meanwhile the candidate's
    // resize of it is followed at once.
    desktop_.Windows[0].Outer = QRect(500, 0, 1420, 1040);
    ASSERT_TRUE(reports_.MovedOrSized(kOffice));
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046));
    desktop_.Windows[0].Outer = QRect(0, 0, 800, 600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->SecondPlacementTimer.isActive(); }, 6000));
    EXPECT_EQ(Moves().last(), u"move %1 500,0 1420x1040"_s.arg(kOffice));
    EXPECT_EQ(desktop_.WindowRect(kOffice), QRect(500, 0, 1420, 1040));
}

TEST_F(PracticalWindowOfficeTest, TheCandidatesResizeIsFollowedAndTheWindowsOwnPlacementIsNot) {
    auto window = Open();
    // The candidate drags the left edge to 500 and the bottom edge up.
    desktop_.Windows[0].Outer = QRect(500, 0, 1420, 1000);
    ASSERT_TRUE(reports_.MovedOrSized(kOffice));
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046));
    EXPECT_EQ(window->Current.FormBounds, window->geometry());
    // Placed by the window's resize; the follow-up finds it there.
    EXPECT_EQ(Moves(), QStringList{u"move %1 500,0 1420x1040"_s.arg(kOffice)});
    EXPECT_FALSE(window->OfficeSizeChangeFlg);

    // The report of that placement changes nothing.
    desktop_.Requests.clear();
    ASSERT_TRUE(reports_.MovedOrSized(kOffice));
    EXPECT_TRUE(Moves().isEmpty());
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046));

    // A report of a window that is gone meanwhile changes nothing either.
    desktop_.Windows.clear();
    ASSERT_TRUE(reports_.MovedOrSized(kOffice));
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046));
}

TEST_F(PracticalWindowOfficeTest, AnActivationReportedAfterTheCandidatesResizeKeepsIt) {
    auto window = Open();
    reports_.CreatedOrActivated(kOffice);
    ASSERT_EQ(desktop_.WindowRect(kOffice), QRect(362, 0, 1558, 1040));
    // The press on the border activated the window; its report comes after the resize.
    desktop_.Windows[0].Outer = QRect(500, 0, 1420, 1000);
    reports_.CreatedOrActivated(kOffice);
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046));
    EXPECT_EQ(desktop_.WindowRect(kOffice), QRect(500, 0, 1420, 1040));
}

TEST_F(PracticalWindowOfficeTest, MovesReportedWhileAFollowUpRunsAreDropped) {
    auto window = Open();
    ReportingDesktop desktop(desktop_);
    // While the window places the office window, the candidate drags it on and the window
    // system reports that too.
    bool flagSetMeanwhile = false;
    desktop.WhileMoving = [&] {
        flagSetMeanwhile = window->OfficeSizeChangeFlg;
        desktop_.Windows[0].Outer = QRect(900, 0, 1020, 1040);
        EXPECT_TRUE(reports_.MovedOrSized(kOffice));
    };
    desktop_.Windows[0].Outer = QRect(500, 0, 1420, 1000);
    ASSERT_TRUE(reports_.MovedOrSized(kOffice));
    EXPECT_TRUE(flagSetMeanwhile);
    EXPECT_EQ(window->geometry(), QRect(-3, -3, 503, 1046)) << "the first follow-up only";
    EXPECT_FALSE(window->OfficeSizeChangeFlg);
    // The follow-up puts the office window back beside the window.
    EXPECT_EQ(Moves().size(), 2);
    EXPECT_EQ(desktop_.WindowRect(kOffice), QRect(500, 0, 1420, 1040));
}

TEST_F(PracticalWindowOfficeTest, OverlappingModeIgnoresMovesAndRestores) {
    struct Row {
        const char* name;
        QString mode;
        QRect window;  // after the office window was sized
        QStringList requests;
    };
    const Row rows[] = {
        {"side by side: followed, then the minimised window restored and placed",
         u"1"_s,
         {-3, -3, 503, 1046},
         {u"move %1 500,0 1420x1040"_s.arg(kOffice), u"restore %1"_s.arg(kOffice),
          u"move %1 500,0 1420x1040"_s.arg(kOffice)}},
        {"overlapping: nothing", u"2"_s, {-3, -3, 365, 1046}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto window = Open();
        SetWindowMode(row.mode);
        desktop_.Windows[0].Outer = QRect(500, 0, 1420, 1000);
        ASSERT_TRUE(reports_.MovedOrSized(kOffice));
        EXPECT_EQ(window->geometry(), row.window);
        // Minimised, it is to come back where the suite had it before.
        desktop_.Windows[0].Minimised = true;
        desktop_.Windows[0].Outer = QRect(100, 100, 800, 600);
        ASSERT_TRUE(reports_.Minimized());
        EXPECT_EQ(window->RestoreTimer.isActive(), row.mode == u"1");
        EXPECT_EQ(window->RestoreTimer.interval(), 100);
        EXPECT_FALSE(desktop_.Requests.contains(u"restore %1"_s.arg(kOffice)))
            << "not before the wait";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->RestoreTimer.isActive(); }, kWaitMs));
        EXPECT_EQ(desktop_.Requests, row.requests);
        SetWindowMode(u"1"_s);
        desktop_.Windows[0].Minimised = false;
    }
}

}  // namespace
}  // namespace kd
