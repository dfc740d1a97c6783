#include "platform/win32/window_events.h"
#include "peer_commands.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd::win32::test {
namespace {

struct Report {
    enum class Kind { CreatedOrActivated, MovedOrSized, Minimised } What;
    HWND Window;
    std::int64_t EventNumber = 0;
};

class RecordingReceiver : public WindowEventReceiver {
public:
    void WindowCreatedOrActivated(HWND window, std::int64_t eventNumber) override {
        Reports.push_back({Report::Kind::CreatedOrActivated, window, eventNumber});
    }
    void WindowMovedOrSized(HWND window) override {
        Reports.push_back({Report::Kind::MovedOrSized, window});
    }
    void WindowMinimised(HWND window) override {
        Reports.push_back({Report::Kind::Minimised, window});
    }

    int Count(Report::Kind kind) const {
        int count = 0;
        for (const Report& report : Reports)
            count += report.What == kind;
        return count;
    }

    std::vector<Report> Reports;
};

// The watcher runs before the peer opens a window of another class and then one of the class.
// Events of one program arrive in the order they happened, so once a later report is in, an
// earlier event that was to be reported has been.
class WindowEventsTest : public testing::Test {
protected:
    WindowEventsTest() { watcher_.Start(&receiver_, class_); }

    void SetUp() override {
        peer_ = std::make_unique<PeerProcess>(std::vector<std::wstring>{L"window", class_, L"x"});
        ASSERT_TRUE(peer_->Ready());
        window_ = ::FindWindowW(class_.c_str(), nullptr);
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(ServeMessagesUntil([&] { return !receiver_.Reports.empty(); }));
    }

    // What the peer does is sent, so it has happened when this returns; its report may still be
    // on the way.
    void Tell(UINT command, WPARAM wParam = 0, LPARAM lParam = 0) {
        ::SendMessageW(window_, command, wParam, lParam);
    }
    void MoveTo(int x, int y, int width, int height) {
        Tell(kPeerMove, MAKEWPARAM(x, y), MAKELPARAM(width, height));
    }
    // The peer activates itself; true once that report is in.
    bool Activate(RecordingReceiver& receiver) {
        const int before = receiver.Count(Report::Kind::CreatedOrActivated);
        Tell(kPeerActivate);
        return ServeMessagesUntil(
            [&] { return receiver.Count(Report::Kind::CreatedOrActivated) > before; });
    }

    const std::wstring class_ = UniqueName(L"KdOffice");
    RecordingReceiver receiver_;
    WindowEventWatcher watcher_;
    std::unique_ptr<PeerProcess> peer_;
    HWND window_ = nullptr;
};

TEST_F(WindowEventsTest, WindowOfTheClassIsReportedWhenCreatedAndActivated) {
    ASSERT_EQ(receiver_.Reports.size(), 1u) << "the window of the other class is not reported";
    EXPECT_EQ(receiver_.Reports[0].What, Report::Kind::CreatedOrActivated);
    EXPECT_EQ(receiver_.Reports[0].Window, window_);

    ASSERT_TRUE(Activate(receiver_));
    ASSERT_EQ(receiver_.Reports.size(), 2u);
    EXPECT_EQ(receiver_.Reports[1].Window, window_);
    EXPECT_NE(receiver_.Reports[1].EventNumber, receiver_.Reports[0].EventNumber);
}

TEST_F(WindowEventsTest, MovesAreReportedOnlyWhileSwitchedOnAndOnlyWhenTheRectangleChanged) {
    MoveTo(100, 100, 500, 400);
    ASSERT_TRUE(Activate(receiver_));
    EXPECT_EQ(receiver_.Count(Report::Kind::MovedOrSized), 0);

    watcher_.ReportMovesAndSizes(true);
    MoveTo(362, 0, 1558, 1040);
    ASSERT_TRUE(
        ServeMessagesUntil([&] { return receiver_.Count(Report::Kind::MovedOrSized) == 1; }));
    EXPECT_EQ(receiver_.Reports.back().Window, window_);

    MoveTo(362, 0, 1558, 1040);
    ASSERT_TRUE(Activate(receiver_));
    EXPECT_EQ(receiver_.Count(Report::Kind::MovedOrSized), 1) << "nothing changed";

    MoveTo(362, 0, 1500, 1040);
    ASSERT_TRUE(
        ServeMessagesUntil([&] { return receiver_.Count(Report::Kind::MovedOrSized) == 2; }));

    watcher_.ReportMovesAndSizes(false);
    MoveTo(0, 0, 800, 600);
    ASSERT_TRUE(Activate(receiver_));
    EXPECT_EQ(receiver_.Count(Report::Kind::MovedOrSized), 2);
}

TEST_F(WindowEventsTest, MinimisingIsReportedWhileMovesAreOnAndIsNoMove) {
    Tell(kPeerMinimise);
    Tell(kPeerActivate);
    ASSERT_TRUE(ServeMessagesUntil([&] { return receiver_.Reports.size() == 2; }));
    EXPECT_EQ(receiver_.Count(Report::Kind::Minimised), 0) << "moves are off";

    ::ShowWindow(window_, SW_RESTORE);
    watcher_.ReportMovesAndSizes(true);
    Tell(kPeerMinimise);
    ASSERT_TRUE(ServeMessagesUntil([&] { return receiver_.Count(Report::Kind::Minimised) == 1; }));
    EXPECT_EQ(receiver_.Reports.back().Window, window_);
    EXPECT_EQ(receiver_.Count(Report::Kind::MovedOrSized), 0);
}

TEST_F(WindowEventsTest, StoppedWatcherReportsNothingWhileAnotherGoesOn) {
    RecordingReceiver other;
    WindowEventWatcher otherWatcher;
    otherWatcher.Start(&other, class_);
    otherWatcher.ReportMovesAndSizes(true);
    watcher_.ReportMovesAndSizes(true);
    watcher_.Stop();
    const std::size_t before = receiver_.Reports.size();

    // Each step awaited: a move is judged when its report arrives, which a minimising right
    // behind it would already have hidden.
    MoveTo(10, 10, 600, 500);
    ASSERT_TRUE(Activate(other));
    Tell(kPeerMinimise);
    ASSERT_TRUE(Activate(other));

    EXPECT_EQ(receiver_.Reports.size(), before);
    EXPECT_EQ(other.Count(Report::Kind::MovedOrSized), 1);
    EXPECT_EQ(other.Count(Report::Kind::Minimised), 1);
}

// The practical window may end, and with it the watcher, while it handles a report.
TEST_F(WindowEventsTest, ReceiverMayDestroyTheWatcherWhileItHandlesAReport) {
    class DestroyingReceiver : public RecordingReceiver {
    public:
        void WindowCreatedOrActivated(HWND window, std::int64_t eventNumber) override {
            RecordingReceiver::WindowCreatedOrActivated(window, eventNumber);
            Watcher.reset();
        }
        std::unique_ptr<WindowEventWatcher> Watcher = std::make_unique<WindowEventWatcher>();
    };
    DestroyingReceiver destroying;
    destroying.Watcher->Start(&destroying, class_);
    RecordingReceiver barrier;
    WindowEventWatcher barrierWatcher;
    barrierWatcher.Start(&barrier, class_);

    // Each event reaches every hook before the next event does: once the barrier has the third,
    // the destroyed watcher's hook has met the second.
    for (int i = 0; i < 3; ++i)
        Tell(kPeerActivate);
    ASSERT_TRUE(
        ServeMessagesUntil([&] { return barrier.Count(Report::Kind::CreatedOrActivated) == 3; }));

    EXPECT_EQ(destroying.Watcher, nullptr);
    EXPECT_EQ(destroying.Reports.size(), 1u);
}

}  // namespace
}  // namespace kd::win32::test
