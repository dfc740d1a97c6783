// Other programs' windows under a real window manager: finding them, their state, placing them.
#include "platform/linux/x11_desktop.h"

#include "standin_office/standin_office.h"
#include "x11_test_windows.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kOfficeClass = u"kd-test-office"_s;

// Each row maps its own windows. The TestWindows destructor waits for the window manager to let go
// of them, so that one row's windows are no candidates in the next.
TEST(X11DesktopFind, FirstTitledTopLevelWindowOfTheClassInStackingOrder) {
    struct Row {
        const char* name;
        QList<TestWindowLook> windows;  // shown in this order, so the last one ends on top
        int expected;                   // index of the window found, -1 for none
    };
    const QList<Row> rows = {
        {"one titled window", {{kOfficeClass, u"a.xlsx"_s}}, 0},
        {"untitled windows are not candidates", {{kOfficeClass, QString()}}, -1},
        {"the class must match exactly", {{u"KD-TEST-OFFICE"_s, u"a.xlsx"_s}}, -1},
        {"of two titled windows the upper one",
         {{kOfficeClass, u"a.xlsx"_s}, {kOfficeClass, u"b.xlsx"_s}},
         1},
        {"a dialog of the class on top is passed over",
         {{kOfficeClass, u"a.xlsx"_s}, {kOfficeClass, u"Format Cells"_s, 0}},
         0},
        {"a window of another class on top is passed over",
         {{kOfficeClass, u"a.xlsx"_s}, {u"other"_s, u"notes"_s}},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWindows windows(row.windows);
        ASSERT_TRUE(windows.AllManaged());
        X11Desktop desktop;
        const std::optional<quint64> found = desktop.FindTitledWindowOfClass(kOfficeClass);
        // An empty optional means the search could not run, and 0 means it ran and found nothing.
        // A row that expects -1 therefore still needs a value.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, row.expected < 0 ? 0 : windows.Id(row.expected));
        // Checked only where a titled window is expected: this search also accepts an untitled
        // window, so the second row would find one here.
        if (row.expected >= 0)
            EXPECT_NE(desktop.FindWindowOfClass(kOfficeClass), 0u);
        // The class is read back as it was set, also for a window that is no match, such as
        // KD-TEST-OFFICE.
        EXPECT_EQ(desktop.WindowClass(windows.Id(0)), row.windows[0].WindowClass);
    }
}

// The search without a title condition finds the untitled window that the titled search leaves
// out. It answers an unknown class with a plain 0.
TEST(X11DesktopFind, AnyWindowOfTheClassCountsUntitledOrDialog) {
    TestWindows windows({{kOfficeClass, QString()}});
    ASSERT_TRUE(windows.AllManaged());
    X11Desktop desktop;
    EXPECT_EQ(desktop.FindWindowOfClass(kOfficeClass), windows.Id(0));
    EXPECT_EQ(desktop.FindWindowOfClass(u"absent"_s), 0u);
}

// The window belongs to another process, as the real ones do. Tests may place or activate it at
// once, because SetUp returns only when it is visible, has a rectangle and is in front.
class X11DesktopOtherProcess : public testing::Test {
protected:
    void SetUp() override {
        StandinOptions options;
        options.WindowClass = kOfficeClass;
        office_ = std::make_unique<StandinOffice>(options);
        ASSERT_TRUE(office_->Started()) << office_->Error().toStdString();
        window_ = office_->WindowId();
        // Managed, framed and active: the window manager is done with its arrival.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return desktop_.IsWindowVisible(window_) &&
                       !desktop_.WindowRect(window_).isNull() &&
                       desktop_.ForegroundWindow() == window_;
            },
            10000));
    }

    X11Desktop desktop_;
    std::unique_ptr<StandinOffice> office_;
    quint64 window_ = 0;
};

// The rectangle includes the window manager's frame. It is read in two ways, over a connection of
// the helper's own and through WindowRect, and both must agree with the row. The dock numbers: −3
// + 365 = 362 is the left edge, and 1920 − 362 = 1558 is the width left over.
TEST_F(X11DesktopOtherProcess, PlacesTheFrameAtTheExactOuterRectangle) {
    struct Row {
        const char* name;
        bool maximizedFirst;
        QRect outer;
    };
    // The left dock's free part of a 1920 × 1040 work area beside a 365-pixel window at x = −3.
    const QList<Row> rows = {
        {"normal window", false, QRect(362, 0, 1558, 1040)},
        {"maximised window", true, QRect(362, 0, 1558, 1040)},
        {"small window lower down", false, QRect(100, 200, 700, 500)},
    };
    // One window goes through the rows in turn. The second row has the same target as the first,
    // so it is the maximising in between that gives MoveWindow something to do.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.maximizedFirst) {
            MaximizeWindow(window_);
            // Maximising is only a request to the window manager. Both the state and the
            // full-screen frame are awaited, as a late maximise could otherwise overtake the move
            // that follows.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return IsMaximizedWindow(window_) &&
                           FrameGeometry(window_) == QRect(0, 0, 1920, 1080);
                },
                5000));
        }
        desktop_.MoveWindow(window_, row.outer);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return FrameGeometry(window_) == row.outer &&
                       desktop_.WindowRect(window_) == row.outer;
            },
            5000))
            << "frame at " << RectText(FrameGeometry(window_)) << ", outer rectangle "
            << RectText(desktop_.WindowRect(window_));
        // The right rectangle is not enough: the window must have left the maximised state as
        // well.
        EXPECT_FALSE(IsMaximizedWindow(window_));
    }
}

// Minimising changes IsMinimized but not IsWindowVisible, so a caller has to ask both to know
// whether the window can be seen.
TEST_F(X11DesktopOtherProcess, MinimisedWindowStaysVisibleAndIsRestoredToTheFront) {
    ASSERT_TRUE(office_->Minimize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_.IsMinimized(window_); }, 5000));
    EXPECT_TRUE(desktop_.IsWindow(window_));
    EXPECT_TRUE(desktop_.IsWindowVisible(window_));

    desktop_.RestoreWindow(window_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop_.IsMinimized(window_); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == window_; }, 5000));
}

TEST_F(X11DesktopOtherProcess, BringsTheWindowToTheFront) {
    // A window of the test's own takes the front first, so that BringToFront has a change to make.
    QWidget own;
    own.setWindowTitle(u"own"_s);
    own.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == own.winId(); }, 5000));

    desktop_.BringToFront(window_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == window_; }, 5000));
    EXPECT_EQ(desktop_.FindTitledWindowOfClass(kOfficeClass), window_);
}

TEST_F(X11DesktopOtherProcess, VanishedWindowFailsQuietly) {
    office_.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop_.IsWindow(window_); }, 5000));
    EXPECT_FALSE(desktop_.IsWindowVisible(window_));
    EXPECT_TRUE(desktop_.WindowRect(window_).isNull());
    EXPECT_TRUE(desktop_.WindowClass(window_).isEmpty());
    EXPECT_FALSE(desktop_.MoveWindow(window_, QRect(0, 0, 100, 100)));
    EXPECT_FALSE(desktop_.BringToFront(window_));
    // The value 0 rather than an empty optional shows that only the window has gone and the
    // connection still answers.
    EXPECT_EQ(desktop_.FindTitledWindowOfClass(kOfficeClass), std::optional<quint64>(0));
}

// Holds on a screen of 1920 × 1080 where no panel reserves space. The maximised frame in the
// placing test rests on the same size.
TEST(X11DesktopWorkArea, IsTheScreenWithoutPanels) {
    X11Desktop desktop;
    EXPECT_EQ(desktop.WorkArea(), QRect(0, 0, 1920, 1080));
}

TEST(X11DesktopWithoutDisplay, EveryCallFails) {
    const QByteArray display = qgetenv("DISPLAY");
    // The wrong display is set only while the desktop is constructed and is put back before the
    // checks, so later tests can connect again. The calls must still fail then: an object that was
    // built without a connection stays without one.
    qputenv("DISPLAY", ":9999");
    X11Desktop desktop;
    qputenv("DISPLAY", display);
    EXPECT_FALSE(desktop.FindTitledWindowOfClass(kOfficeClass).has_value());
    EXPECT_EQ(desktop.ForegroundWindow(), 0u);
    EXPECT_TRUE(desktop.WorkArea().isNull());
}

}  // namespace
}  // namespace kd
