/*
 * Checks that TNkTransparent lets the widgets beneath it be seen but keeps the mouse from them.
 * The fixture stacks the overlay on a green page within one window; grabbed pixels prove the first
 * half, and press counters on the page and the window prove the second.
 */
#include "controls/transparent_panel.h"

#include "pixels.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kd {
using test::Grab;
using test::PixelAt;
namespace {

// The override leaves the event accepted, so a press counted on the page does not travel on to the
// window and count twice.
class Presses : public QWidget {
public:
    using QWidget::QWidget;
    int Count = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++Count; }
};

// A green page under the overlay, on a window that counts the presses that reach it.
class TransparentPanelTest : public testing::Test {
protected:
    // Of two siblings the one created later lies on top, so the overlay must be built after the
    // page.
    TransparentPanelTest() : page_(&window_), overlay_(&window_) {
        window_.resize(200, 150);
        page_.setGeometry(0, 0, 200, 150);
        QPalette palette = page_.palette();
        palette.setColor(QPalette::Window, QColor(0x00, 0xA0, 0x00));
        page_.setPalette(palette);
        page_.setAutoFillBackground(true);
        overlay_.move(20, 20);
    }

    // Declared first so that it is destroyed last: the two children leave their parent before it
    // would delete them itself.
    Presses window_;
    Presses page_;
    TNkTransparent overlay_;
};

TEST_F(TransparentPanelTest, CreatedAtItsDesignSize) {
    EXPECT_EQ(overlay_.size(), QSize(100, 100));
}

TEST_F(TransparentPanelTest, ThePageShowsThrough) {
    const QImage image = Grab(window_);
    EXPECT_EQ(PixelAt(image, 70, 70), QColor(0x00, 0xA0, 0x00));
    // The overlay's own top left corner, where a frame would show.
    EXPECT_EQ(PixelAt(image, 20, 20), QColor(0x00, 0xA0, 0x00));
}

TEST_F(TransparentPanelTest, TakesTheMouseOverItsArea) {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    EXPECT_EQ(window_.childAt(70, 70), &overlay_);
    // Through the window system, as a real click arrives.
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, QPoint(70, 70));
    // The page is a sibling beneath the overlay and the window its parent: the press neither falls
    // through nor is passed up.
    EXPECT_EQ(page_.Count, 0);
    EXPECT_EQ(window_.Count, 0);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, QPoint(150, 140));
    EXPECT_EQ(page_.Count, 1) << "outside the overlay the page gets it";
}

}  // namespace
}  // namespace kd
