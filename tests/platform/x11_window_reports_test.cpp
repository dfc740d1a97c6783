// The window watcher's reports about another process's windows under a real window manager.
#include "platform/linux/x11_window_reports.h"

#include "platform/linux/x11_desktop.h"
#include "standin_office/standin_office.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kOfficeClass = u"kd-test-office"_s;

// One record serves all three callbacks. A field that a callback does not supply is 0: moves have
// no event number, and a restore request names no window either.
struct Received {
    enum Kind { CreatedOrActivated, MovedOrSized, RestoreRequested } What;
    quint64 Window;
    qint64 EventNumber;
};

// Keeps the reports in the order of arrival, so front() is the first and back() the latest.
class RecordingReceiver final : public WindowReportReceiver {
public:
    void WindowCreatedOrActivated(quint64 window, qint64 eventNumber) override {
        reports.push_back({Received::CreatedOrActivated, window, eventNumber});
    }
    void WindowMovedOrSized(quint64 window) override {
        reports.push_back({Received::MovedOrSized, window, 0});
    }
    void OfficeWindowRestoreRequested() override {
        reports.push_back({Received::RestoreRequested, 0, 0});
    }

    int Count(Received::Kind kind) const {
        return static_cast<int>(std::count_if(reports.begin(), reports.end(),
                                              [&](const Received& r) { return r.What == kind; }));
    }
    // Serves Qt's events while it waits. It asks for at least this count, not exactly, since one
    // action may bring more than one report.
    bool WaitFor(Received::Kind kind, int count) {
        return QTest::qWaitFor([&] { return Count(kind) >= count; }, 10000);
    }

    std::vector<Received> reports;
};

StandinOptions OfficeOfClass(const QString& windowClass) {
    StandinOptions options;
    options.WindowClass = windowClass;
    return options;
}

class X11WindowReportsTest : public testing::Test {
protected:
    void SetUp() override { reports_.StartCBTHook(&receiver_, kOfficeClass); }
    void TearDown() override { reports_.StopCBTHook(); }

    // Starts the stand-in and waits until the window manager shows its window.
    std::unique_ptr<StandinOffice> StartOffice(const QString& windowClass = kOfficeClass) {
        auto office = std::make_unique<StandinOffice>(OfficeOfClass(windowClass));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return the office.
        EXPECT_TRUE(office->Started()) << office->Error().toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return desktop_.FindWindowOfClass(windowClass) == office->WindowId(); }, 10000));
        return office;
    }

    // Moves the stand-in's client area and waits until the window system has it there.
    void MoveOffice(const StandinOffice& office, const QRect& client) {
        ASSERT_TRUE(office.Move(client));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The outer rectangle has to contain the client area and differ from it in size.
                // Equal sizes would mean that the frame is not counted yet.
                const QRect outer = desktop_.WindowRect(office.WindowId());
                return outer.contains(client) && outer.size() != client.size();
            },
            5000));
    }

    X11Desktop desktop_;
    RecordingReceiver receiver_;
    // Declared after receiver_, and so destroyed before the receiver it was given.
    X11WindowReports reports_;
};

TEST_F(X11WindowReportsTest, ReportsAnOfficeWindowOfAnotherProcessWhenItAppears) {
    // The other program comes first, so a report about it would already be in the list when the
    // office window's report arrives.
    const auto other = StartOffice(u"other-program"_s);
    const auto office = StartOffice();
    ASSERT_TRUE(receiver_.WaitFor(Received::CreatedOrActivated, 1));
    for (const Received& report : receiver_.reports)
        EXPECT_EQ(report.Window, office->WindowId()) << "only windows of the office class";
}

// The window is already on the screen under another class, so the report has to come from the
// change of class and not from the window's appearance.
TEST_F(X11WindowReportsTest, ReportsAWindowWhenItTakesTheOfficeClass) {
    const auto office = StartOffice(u"starting-up"_s);
    ASSERT_TRUE(office->SetWindowClass(kOfficeClass));
    ASSERT_TRUE(receiver_.WaitFor(Received::CreatedOrActivated, 1));
    EXPECT_EQ(receiver_.reports.front().Window, office->WindowId());
}

TEST_F(X11WindowReportsTest, EveryActivationIsAnEventOfItsOwn) {
    const auto office = StartOffice();
    // Started second, so that it takes the front from the office window and the office can be
    // activated again.
    const auto other = StartOffice(u"other-program"_s);
    ASSERT_TRUE(receiver_.WaitFor(Received::CreatedOrActivated, 1));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == other->WindowId(); }, 5000));
    // Counted once the other window is in front, so that a further report must come from the
    // BringToFront below.
    const int before = receiver_.Count(Received::CreatedOrActivated);

    desktop_.BringToFront(office->WindowId());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == office->WindowId(); }, 5000));
    ASSERT_TRUE(receiver_.WaitFor(Received::CreatedOrActivated, before + 1));
    // No events are served after this, so the vector does not grow and the references stay valid.
    const Received& first = receiver_.reports.front();
    const Received& last = receiver_.reports.back();
    EXPECT_EQ(last.Window, office->WindowId());
    // Different numbers let a receiver tell a new activation from a second report of the same one.
    EXPECT_NE(last.EventNumber, first.EventNumber);
}

// Each switch first settles what happened before it, so a move made while reports are off stays
// unreported.
TEST_F(X11WindowReportsTest, MovesAreReportedOnlyBetweenMoveSizeStartAndStop) {
    const auto office = StartOffice();
    MoveOffice(*office, QRect(50, 60, 500, 400));
    reports_.DllMoveSizeStart();
    // Checked without a wait: the start has already dealt with the earlier move and must not pass
    // it on.
    EXPECT_EQ(receiver_.Count(Received::MovedOrSized), 0);

    MoveOffice(*office, QRect(300, 200, 600, 450));
    ASSERT_TRUE(receiver_.WaitFor(Received::MovedOrSized, 1));
    reports_.DllMoveSizeStop();
    // Read after the stop, which may still deliver reports of the move before it. The number is
    // kept instead of assuming 1, since one move can be reported in several steps.
    const int atStop = receiver_.Count(Received::MovedOrSized);

    MoveOffice(*office, QRect(80, 90, 500, 400));
    reports_.DllMoveSizeStart();
    // The move made between stop and start has left the count alone, and the next one has to raise
    // it again.
    EXPECT_EQ(receiver_.Count(Received::MovedOrSized), atStop);

    MoveOffice(*office, QRect(400, 300, 700, 500));
    ASSERT_TRUE(receiver_.WaitFor(Received::MovedOrSized, atStop + 1));
    for (const Received& report : receiver_.reports) {
        if (report.What == Received::MovedOrSized)
            EXPECT_EQ(report.Window, office->WindowId());
    }
}

TEST_F(X11WindowReportsTest, MinimisingAsksForARestoreOnlyWhileMovesAreReported) {
    const auto office = StartOffice();
    ASSERT_TRUE(office->Minimize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_.IsMinimized(office->WindowId()); }, 5000));
    // The window is already minimised when reporting starts, and that earlier change must not ask
    // for a restore.
    reports_.DllMoveSizeStart();
    EXPECT_EQ(receiver_.Count(Received::RestoreRequested), 0);

    // It has to be restored first, as minimising a window that is already minimised would change
    // nothing.
    desktop_.RestoreWindow(office->WindowId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop_.IsMinimized(office->WindowId()); }, 5000));
    ASSERT_TRUE(office->Minimize());
    ASSERT_TRUE(receiver_.WaitFor(Received::RestoreRequested, 1));
}

TEST_F(X11WindowReportsTest, NothingIsReportedAfterTheStop) {
    reports_.StopCBTHook();
    const auto office = StartOffice();
    // The hook starts again for another class to give the wait something to end on. Once that
    // window's report is in, a report about the earlier office window would be in the list too.
    reports_.StartCBTHook(&receiver_, u"other-program"_s);
    const auto other = StartOffice(u"other-program"_s);
    ASSERT_TRUE(receiver_.WaitFor(Received::CreatedOrActivated, 1));
    for (const Received& report : receiver_.reports)
        EXPECT_EQ(report.Window, other->WindowId());
}

}  // namespace
}  // namespace kd
