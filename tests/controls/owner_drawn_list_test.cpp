/*
 * Paints a three-line QListWidget set up by MakeOwnerDrawnList and judges the result from grabbed
 * pixels. The fixture fixes frame, size, item height and font size, so that positions can be
 * predicted. Line cuts one row out of a fresh grab, so a test has to change the selection before
 * calling it.
 */
#include "controls/owner_drawn_list.h"

#include "pixels.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using test::BoundsOf;
using test::Grab;
using test::PixelAt;

constexpr int kItemHeight = 20;
const QColor kSelected(0x33, 0x99, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

bool IsRed(QColor color) {
    return color.red() > 200 && color.green() < 80 && color.blue() < 80;
}

// Pure red has a lightness of (255 + 0) / 2 = 127 and the selection blue (255 + 51) / 2 = 153, so
// neither counts as dark; black text does.
bool IsDark(QColor color) {
    return color.lightness() < 100;
}

// Three lines: a black one, a red one, and a long one wider than the list.
class OwnerDrawnListTest : public testing::Test {
protected:
    OwnerDrawnListTest() {
        list_.setFrameShape(QFrame::NoFrame);
        list_.resize(200, 3 * kItemHeight + 20);
        MakeOwnerDrawnList(&list_, kItemHeight);
        QFont font = list_.font();
        font.setPixelSize(13);
        list_.setFont(font);
        list_.addItem(u"一行目"_s);
        list_.addItem(u"開いている"_s);
        list_.item(1)->setForeground(kRed);
        list_.addItem(u"長い行：ファイルを保存して閉じてください"_s);
        list_.show();
    }

    QImage Line(int row) {
        const QImage image = Grab(*list_.viewport());
        // Lines are as wide as the widest one, which reaches past the viewport.
        return image.copy(list_.visualItemRect(list_.item(row)) & image.rect());
    }

    QListWidget list_;
};

TEST_F(OwnerDrawnListTest, LinesHaveTheFixedHeightAndTextInTheirColour) {
    EXPECT_EQ(list_.visualItemRect(list_.item(1)).top(), kItemHeight);
    EXPECT_EQ(list_.visualItemRect(list_.item(1)).height(), kItemHeight);
    const QRect black = BoundsOf(Line(0), IsDark);
    ASSERT_FALSE(black.isEmpty());
    EXPECT_GE(black.left(), 5) << "text 5 pixels in";
    EXPECT_TRUE(BoundsOf(Line(0), IsRed).isEmpty());
    EXPECT_FALSE(BoundsOf(Line(1), IsRed).isEmpty());
    EXPECT_EQ(PixelAt(Line(1), 1, 1), QColor(Qt::white));
}

TEST_F(OwnerDrawnListTest, SelectedLineIsBlueWithAFocusRectangleAndKeepsItsColour) {
    list_.setCurrentRow(1);
    const QImage line = Line(1);
    EXPECT_EQ(PixelAt(line, line.width() / 2, line.height() - 3), kSelected);
    // Text starts 5 pixels in, so a white pixel in the first column cannot belong to a letter.
    EXPECT_FALSE(BoundsOf(line.copy(0, 0, 1, line.height()),
                          [](QColor color) { return color == QColor(Qt::white); })
                     .isEmpty())
        << "the dotted focus rectangle on the edge";
    EXPECT_FALSE(BoundsOf(line, IsRed).isEmpty()) << "a coloured line stays in its colour";

    list_.setCurrentRow(0);
    const QImage plain = Line(0);
    EXPECT_TRUE(BoundsOf(plain, IsDark).isEmpty()) << "an uncoloured line turns white";
}

TEST_F(OwnerDrawnListTest, HorizontalExtentIsTheWidestLinePlusTen) {
    const int widest = QFontMetrics(list_.font()).horizontalAdvance(list_.item(2)->text()) + 10;
    // A scroll bar's maximum is the content width less the visible width, hence the subtraction.
    EXPECT_EQ(list_.horizontalScrollBar()->maximum(), widest - list_.viewport()->width());
}

}  // namespace
}  // namespace kd
