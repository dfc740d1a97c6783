/*
 * Checks the vertical mode of TplLabel from outside, through its reported size and the pixels it
 * paints. The fixture sets up one label with blue text on an opaque white ground, so the tests can
 * find the caption in a grabbed image by colour alone. Caption() gives the expected upright size,
 * and its transposed form the expected turned size.
 */
#include "controls/tpl_label.h"

#include "pixels.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace kd {
using namespace Qt::StringLiterals;
using test::BoundsOf;
using test::CountOf;
using test::Grab;
namespace {

const QColor kText(0x00, 0x00, 0xFF);

// Takes in the darker half of the smoothed glyph edges: a half-covered pixel is about (127, 127,
// 255) and counts, while white fails on its red of 255.
bool Blueish(QColor color) {
    return color.blue() > 128 && color.red() < 128;
}

class TplLabelTest : public testing::Test {
protected:
    TplLabelTest() {
        QFont font = label_.font();
        font.setPixelSize(20);
        label_.setFont(font);
        QPalette palette = label_.palette();
        palette.setColor(QPalette::WindowText, kText);
        palette.setColor(QPalette::Window, Qt::white);
        label_.setPalette(palette);
        label_.setAutoFillBackground(true);
        label_.setText(u"問題"_s);
    }

    // Measures with the label's current font, so after a setFont the expectation follows the new
    // size.
    QSize Caption() const {
        const QFontMetrics metrics(label_.font());
        return {metrics.horizontalAdvance(u"問題"_s), metrics.height()};
    }

    TplLabel label_;
};

TEST_F(TplLabelTest, AutoSizeSwapsWidthAndHeight) {
    EXPECT_EQ(label_.size(), Caption());
    label_.SetVertical(true);
    EXPECT_EQ(label_.size(), Caption().transposed());
    EXPECT_EQ(label_.sizeHint(), Caption().transposed());
    label_.SetVertical(false);
    EXPECT_EQ(label_.size(), Caption());

    // The base form changes the font after creation.
    label_.SetVertical(true);
    QFont larger = label_.font();
    larger.setPixelSize(30);
    label_.setFont(larger);
    EXPECT_EQ(label_.size(), Caption().transposed());
}

TEST_F(TplLabelTest, VerticalCaptionReadsUpward) {
    label_.SetVertical(true);
    const QRect ink = BoundsOf(Grab(label_), Blueish);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width()) << "two characters one above the other";

    // The first character (問) lies below the second once turned: compare the label with one
    // showing only 問 at the bottom.
    TplLabel first;
    first.setFont(label_.font());
    first.setPalette(label_.palette());
    first.setAutoFillBackground(true);
    first.setText(u"問"_s);
    // With automatic size on, the label would shrink to its one character; both labels need the
    // same height for their bottom edges to be comparable.
    first.SetAutoSize(false);
    first.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    first.resize(label_.size());
    first.SetVertical(true);
    const QRect firstInk = BoundsOf(Grab(first), Blueish);
    ASSERT_FALSE(firstInk.isEmpty());
    // y grows downward: equal bottoms put 問 at the lower end of both labels, and the greater top
    // of the single character shows that 題 reaches further up.
    EXPECT_EQ(firstInk.bottom(), ink.bottom());
    EXPECT_GT(firstInk.top(), ink.top());
}

TEST_F(TplLabelTest, CentredBothWays) {
    label_.SetAutoSize(false);
    label_.SetVertical(true);
    label_.resize(60, 120);
    label_.setAlignment(Qt::AlignCenter);
    const QRect ink = BoundsOf(Grab(label_), Blueish);
    ASSERT_FALSE(ink.isEmpty());
    // The caption's cell is centred; its ink sits inside that cell with a few pixels of leading.
    const QSize caption = Caption();
    // The turned caption starts at the bottom, so its offset is taken from there. A 40x24 caption
    // gives x = (60 - 24) / 2 = 18 and y = 120 - 40 - 40 = 40; with an odd width of 41 the spare
    // pixel falls above (40 above, 39 below).
    const QRect cell((60 - caption.height()) / 2,
                     120 - (120 - caption.width()) / 2 - caption.width(), caption.height(),
                     caption.width());
    EXPECT_TRUE(cell.contains(ink)) << "ink outside the centred cell";
    // Compares the free rows above and below the ink; 119 is the last row of the 120 pixel high
    // label.
    EXPECT_LE(std::abs((ink.top() - 0) - (119 - ink.bottom())), 2);
}

TEST_F(TplLabelTest, DisabledVerticalCaptionIsEngraved) {
    label_.SetVertical(true);
    label_.setEnabled(false);
    const QImage image = Grab(label_);
    // The engraving is expected in the Dark colour of the Active group, although the label itself
    // is disabled.
    const QColor shadow = label_.palette().color(QPalette::Active, QPalette::Dark);
    EXPECT_EQ(CountOf(image, Blueish), 0);
    EXPECT_GT(CountOf(image, test::Is(shadow)), 0);
}

}  // namespace
}  // namespace kd
