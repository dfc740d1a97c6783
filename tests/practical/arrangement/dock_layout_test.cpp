/*
 * Checks how docked children share the room of their parent. A visible, aligned child cuts a strip
 * off what is left, and the client child receives the remainder. The table pairs children with
 * expected bounds by index, and LayOutDocked rewrites the bounds in place, so the test hands it a
 * copy of the row's children.
 */
#include "practical/arrangement/dock_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace kd {
namespace {

using D = DockAlign;

// Only the size across the docking edge matters: the height for top and bottom, the width for left
// and right. The rows pass 0 for the other one, which the layout fills in.
DockChild Child(D align, int width, int height, bool visible = true) {
    return {align, QRect(0, 0, width, height), visible};
}

TEST(DockLayout, EachChildTakesItsStripFromTheRoomLeft) {
    struct Row {
        const char* name;
        // Bounds are in the same coordinates as the room, which need not start at the origin.
        QRect room;
        std::vector<DockChild> children;
        std::vector<QRect> bounds;
    };
    // Tops and bottoms are cut before lefts and rights, and the client comes last. For the frame
    // strips in 100 × 50, 2 and 5 go first, leaving 43 in height for the sides; the client gets
    // 100 − 5 − 5 = 90 in width. In the last row the lefts end at 25 + 10 = 35, past the room of
    // 30, and the client's width stops at 0 instead of −5.
    const Row rows[] = {
        {"top", {0, 0, 100, 80}, {Child(D::Top, 0, 10)}, {{0, 0, 100, 10}}},
        {"tops in the order given",
         {0, 0, 100, 80},
         {Child(D::Top, 0, 10), Child(D::Top, 0, 5)},
         {{0, 0, 100, 10}, {0, 10, 100, 5}}},
        {"bottoms stack upwards",
         {0, 0, 100, 80},
         {Child(D::Bottom, 0, 10), Child(D::Bottom, 0, 5)},
         {{0, 70, 100, 10}, {0, 65, 100, 5}}},
        {"rights stack leftwards",
         {0, 0, 100, 80},
         {Child(D::Right, 10, 0), Child(D::Right, 5, 0)},
         {{90, 0, 10, 80}, {85, 0, 5, 80}}},
        {"a top child spans the room before a left one listed earlier",
         {0, 0, 100, 80},
         {Child(D::Left, 20, 0), Child(D::Top, 0, 10)},
         {{0, 10, 20, 70}, {0, 0, 100, 10}}},
        {"client fills what the others leave, wherever it is listed",
         {0, 0, 100, 80},
         {Child(D::Client, 0, 0), Child(D::Left, 20, 0), Child(D::Right, 10, 0),
          Child(D::Top, 0, 10), Child(D::Bottom, 0, 10)},
         {{20, 10, 70, 60}, {0, 10, 20, 60}, {90, 10, 10, 60}, {0, 0, 100, 10}, {0, 70, 100, 10}}},
        {"frame strips round a pane",
         {0, 0, 100, 50},
         {Child(D::Left, 5, 0), Child(D::Top, 0, 2), Child(D::Right, 5, 0), Child(D::Bottom, 0, 5),
          Child(D::Client, 0, 0)},
         {{0, 2, 5, 43}, {0, 0, 100, 2}, {95, 2, 5, 43}, {0, 45, 100, 5}, {5, 2, 90, 43}}},
        {"a hidden child takes no room and keeps its bounds",
         {0, 0, 100, 80},
         {{D::Left, QRect(5, 5, 20, 20), false}, Child(D::Client, 0, 0)},
         {{5, 5, 20, 20}, {0, 0, 100, 80}}},
        {"an unaligned child keeps its bounds",
         {0, 0, 100, 80},
         {{D::None, QRect(7, 8, 9, 10), true}, Child(D::Client, 0, 0)},
         {{7, 8, 9, 10}, {0, 0, 100, 80}}},
        {"the room of a bordered parent",
         {3, 3, 50, 40},
         {Child(D::Top, 0, 10), Child(D::Client, 0, 0)},
         {{3, 3, 50, 10}, {3, 13, 50, 30}}},
        {"strips wider than the room keep their width, the client gets nothing",
         {0, 0, 30, 20},
         {Child(D::Left, 25, 0), Child(D::Left, 10, 0), Child(D::Client, 0, 0)},
         {{0, 0, 25, 20}, {25, 0, 10, 20}, {35, 0, 0, 20}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<DockChild> children = row.children;
        LayOutDocked(row.room, children);
        // The loop indexes both vectors, so a difference in length has to end the test here.
        ASSERT_EQ(children.size(), row.bounds.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(children[i].Bounds, row.bounds[i]) << "child " << i;
    }
}

}  // namespace
}  // namespace kd
