// The practical test window on a real desktop: where it docks, read back from the window system.
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "platform/display_screen.h"
#include "platform/fake_program_launcher.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "support/x11_screen.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kd {
namespace {

constexpr int kWaitMs = 30000;

TEST(PracticalWindowDesktopTest, DocksOnTheLeftAtTheFullWorkAreaHeight) {
    PracticalExamFolder folder;
    FakeProgramLauncher launcher;
    const QRect workArea = CurrentDisplayScreen().WorkArea();
    ASSERT_FALSE(workArea.isEmpty());
    const int dpi = CurrentDisplayScreen().LogicalDpi();
    const ArrangementMetrics metrics = MetricsForDpi(dpi);
    const int b = metrics.DPI_SELF_BORDER;

    TfrmKDMainZ window(QStringLiteral("2"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Clock().ShikenTimer.isActive(); }, kWaitMs));
    // The border lies outside the work area, so the panels fill it exactly.
    const QRect expected(workArea.left() - b, workArea.top() - b, metrics.DPI_DEF_SIZE_WIDTH,
                         workArea.height() + 2 * b);
    X11Screen screen;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return screen.Geometry(window.winId()) == expected; }, kWaitMs))
        << "on the screen: " << screen.Geometry(window.winId()).x() << ","
        << screen.Geometry(window.winId()).y() << " " << screen.Geometry(window.winId()).width()
        << "x" << screen.Geometry(window.winId()).height();
}

}  // namespace
}  // namespace kd
