/*
 * Checks where a caption that runs vertically is anchored in its label, and that
 * VerticalCaptionRect turns such an anchor back into the area the caption covers.
 */
#include "controls/label_geometry.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

// A label 30 wide and 100 high; the caption is 20 high and 60 long.
TEST(LabelGeometryTest, AnchorOfEveryAlignmentAndLayout) {
    struct Row {
        const char* name;
        LabelAlignment alignment;
        LabelLayout layout;
        VerticalCaptionAnchor expected;
        QRect covered;
    };
    using enum LabelAlignment;
    using enum LabelLayout;
    // What X and Y mean depends on the two flags. Left alignment gives the column after the
    // caption, so X = 20 covers 0 to 19; the others give its first column. Top and centre layouts
    // give the row below it, Y = 60 covering 0 to 59, while bottom gives its first row, 100 − 60 =
    // 40.
    const Row rows[] = {
        {"left top", taLeftJustify, tlTop, {20, 60, true, false}, QRect(0, 0, 20, 60)},
        {"right top", taRightJustify, tlTop, {10, 60, false, false}, QRect(10, 0, 20, 60)},
        {"centre top", taCenter, tlTop, {5, 60, false, false}, QRect(5, 0, 20, 60)},
        // 100 − (100 − 60) div 2 = 80.
        {"left middle", taLeftJustify, tlCenter, {20, 80, true, false}, QRect(0, 20, 20, 60)},
        {"centre middle", taCenter, tlCenter, {5, 80, false, false}, QRect(5, 20, 20, 60)},
        {"left bottom", taLeftJustify, tlBottom, {20, 40, true, true}, QRect(0, 40, 20, 60)},
        {"right bottom", taRightJustify, tlBottom, {10, 40, false, true}, QRect(10, 40, 20, 60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const VerticalCaptionAnchor anchor =
            VerticalCaptionPlacement(row.alignment, row.layout, 30, 100, 20, 60);
        EXPECT_EQ(anchor.X, row.expected.X);
        EXPECT_EQ(anchor.Y, row.expected.Y);
        EXPECT_EQ(anchor.AlignBottom, row.expected.AlignBottom);
        EXPECT_EQ(anchor.AlignRight, row.expected.AlignRight);
        EXPECT_EQ(VerticalCaptionRect(anchor, 20, 60), row.covered);
    }
}

TEST(LabelGeometryTest, OddSpareRoomRoundsTowardTheStart) {
    // (31 − 20) div 2 = 5 across; 101 − (101 − 60) div 2 = 81 along.
    const VerticalCaptionAnchor anchor =
        VerticalCaptionPlacement(LabelAlignment::taCenter, LabelLayout::tlCenter, 31, 101, 20, 60);
    // The odd pixel ends up on the right, 6 against 5, and above the caption, 21 against 20.
    EXPECT_EQ(VerticalCaptionRect(anchor, 20, 60), QRect(5, 21, 20, 60));
}

}  // namespace
}  // namespace kd
