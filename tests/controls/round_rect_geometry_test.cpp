/*
 * Checks the pixel geometry of rounded rectangles: what is cut from the rows, the spans that are
 * left, the closed outline around them, and the conversions between logical and device pixels.
 * Tables of named cases drive most tests, and SCOPED_TRACE names the case that fails. The border
 * test takes its expectation from RoundRectRows and RoundRectRowInsets, so a wrong inset can fail
 * several tests at once.
 */
#include "controls/round_rect_geometry.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cstdlib>

namespace kd {
namespace {

TEST(RoundRectGeometryTest, CornerInsets) {
    struct Row {
        const char* name;
        int width, height, diameter;
        std::vector<int> expected;
    };
    // Diameter 7: row 0's centre lies 3 above the ellipse centre, so the ellipse there is
    // 3.5 × √(1 − (3 / 3.5)²) = 1.80 wide of its 3.5 and the pixels left of 1.70 − 0.5 go: 2.
    // Row 1: 3.5 − 3.5 × √(1 − (2 / 3.5)²) = 0.63, so 1; row 2: 0.15, so none.
    const Row rows[] = {
        {"diameter 7", 10, 8, 7, {2, 1, 0, 0, 0, 0, 1, 2}},
        // Row 0: 2.5 − 2.5 × √(1 − (2 / 2.5)²) = 1.0, so 1; row 1: 0.21, so none.
        {"diameter 5", 10, 6, 5, {1, 0, 0, 0, 0, 1}},
        // The ellipse is at most 4 wide and 6 high: row 0 leaves 2 − 2 × √(1 − (2.5 / 3)²) = 0.89.
        {"ellipse shrunk to the rectangle", 4, 6, 7, {1, 0, 0, 0, 0, 1}},
        {"diameter 3 keeps every corner pixel", 10, 4, 3, {0, 0, 0, 0}},
        {"no diameter", 10, 3, 0, {0, 0, 0}},
        // Row 0 would lose 1 − √(1 − (4.5 / 5)²) = 0.56 at each end: all of its two pixels.
        {"every row keeps a pixel", 2, 10, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A pixel is cut when its centre lies outside the ellipse. For diameter 7 the edge at 1.70
        // cuts the centres 0.5 and 1.5; for diameter 3 it is 1.5 − 1.5 × √(1 − (1 / 1.5)²) = 0.38,
        // short of the first centre.
        EXPECT_EQ(RoundRectRowInsets(row.width, row.height, row.diameter), row.expected);
    }
    // Without width there are no rows at all, rather than five rows with nothing cut.
    EXPECT_TRUE(RoundRectRowInsets(0, 5, 7).empty());
}

TEST(RoundRectGeometryTest, RowsOfTheRegion) {
    // The insets 2, 1, 0 … become spans: row 0 starts at 5 + 2 = 7 and is 10 − 2 × 2 = 6 wide; row
    // 7, at y 3 + 7 = 10, mirrors it.
    const std::vector<QRect> rows = RoundRectRows(QRect(5, 3, 10, 8), 7);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], QRect(7, 3, 6, 1));
    EXPECT_EQ(rows[1], QRect(6, 4, 8, 1));
    EXPECT_EQ(rows[2], QRect(5, 5, 10, 1));
    EXPECT_EQ(rows[7], QRect(7, 10, 6, 1));
}

TEST(RoundRectGeometryTest, OutlineOfDiameter7) {
    // Clockwise from the left end of the top row; the first of the 24 points is not repeated at
    // the end. Cut corners are passed diagonally, as from 7,0 to 8,1.
    const std::vector<QPoint> expected = {
        {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}, {9, 2},
        {9, 3}, {9, 4}, {9, 5}, {8, 6}, {7, 7}, {6, 7}, {5, 7}, {4, 7},
        {3, 7}, {2, 7}, {1, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {1, 1},
    };
    EXPECT_EQ(RoundRectOutline(QRect(0, 0, 10, 8), 7), expected);
}

// The outline is the shape's border, each pixel once, walked pixel by pixel.
TEST(RoundRectGeometryTest, OutlineWalksTheWholeBorder) {
    struct Row {
        const char* name;
        QRect bounds;
        int diameter;
    };
    const Row rows[] = {
        {"button", QRect(0, 0, 75, 26), 7},         {"focus mark", QRect(2, 2, 71, 22), 5},
        {"large corners", QRect(0, 0, 40, 30), 20}, {"odd circle", QRect(0, 0, 9, 9), 9},
        {"square corners", QRect(1, 1, 6, 4), 0},   {"two rows", QRect(0, 0, 8, 2), 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSet<QPoint> shape;
        for (const QRect& span : RoundRectRows(row.bounds, row.diameter)) {
            for (int x = span.left(); x <= span.right(); ++x)
                shape.insert({x, span.top()});
        }
        QSet<QPoint> border;
        for (const QPoint& p : shape) {
            // Diagonal neighbours do not count: with diameter 7 the pixel 2,1 touches the cut
            // pixel 1,0 at a corner but has the shape on its four sides, so it is no border pixel.
            for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                if (!shape.contains(p + step))
                    border.insert(p);
            }
        }
        const std::vector<QPoint> outline = RoundRectOutline(row.bounds, row.diameter);
        const QSet<QPoint> walked(outline.begin(), outline.end());
        // A set folds repeated points, so comparing it with the border would miss a pixel visited
        // twice; the sizes show it.
        EXPECT_EQ(walked.size(), qsizetype(outline.size())) << "a pixel comes twice";
        EXPECT_EQ(walked, border);
        ASSERT_FALSE(outline.empty());
        EXPECT_EQ(
            outline.front(),
            QPoint(row.bounds.left() +
                       RoundRectRowInsets(row.bounds.width(), row.bounds.height(), row.diameter)[0],
                   row.bounds.top()));
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const QPoint a = outline[i];
            // The modulo pairs the last point with the first, so the loop has to close as well.
            const QPoint b = outline[(i + 1) % outline.size()];
            EXPECT_LE(std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())), 1)
                << "gap after " << a.x() << "," << a.y();
        }
    }
}

TEST(RoundRectGeometryTest, DeviceLengths) {
    struct Row {
        const char* name;
        int length;
        double ratio;
        int expected;
    };
    const Row rows[] = {
        {"unscaled", 7, 1.0, 7},
        {"8.75 rounds up", 7, 1.25, 9},
        {"2.5 rounds to even", 2, 1.25, 2},
        {"7.5 rounds to even", 6, 1.25, 8},
        {"double", 5, 2.0, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DeviceLength(row.length, row.ratio), row.expected);
    }
    // Columns 2 … 72 at 1.25: from 2.5 (2, to even) up to 73 × 1.25 = 91.25 (91).
    EXPECT_EQ(DeviceRect(QRect(2, 2, 71, 22), 1.25), QRect(2, 2, 89, 28));
    EXPECT_EQ(DeviceRect(QRect(2, 2, 71, 22), 1.0), QRect(2, 2, 71, 22));
    // Back: 2 / 1.25 = 1.6 (2), 91 / 1.25 = 72.8 (73); -4 / 1.25 = -3.2 (-3), 1468 / 1.25 = 1174.4.
    EXPECT_EQ(LogicalRect(QRect(2, 2, 89, 28), 1.25), QRect(2, 2, 71, 22));
    // This rectangle and the next share the device edge 452. Here it becomes −3 + 365 = 362, just
    // where the next one starts, so neighbours stay without gap or overlap.
    EXPECT_EQ(LogicalRect(QRect(-4, 0, 456, 1080), 1.25), QRect(-3, 0, 365, 864));
    EXPECT_EQ(LogicalRect(QRect(452, 0, 1468, 1080), 1.25), QRect(362, 0, 1174, 864));
}

TEST(RoundRectGeometryTest, LogicalRowsCoverTheDeviceRows) {
    struct Row {
        const char* name;
        QRect device;
        double ratio;
        QRect expected;
    };
    const Row rows[] = {
        {"unscaled", QRect(2, 0, 71, 1), 1.0, QRect(2, 0, 71, 1)},
        // Device columns 2 … 91 and row 0 lie in logical columns 1.6 … 73.6 and row 0 … 0.8.
        {"scaled by 1.25", QRect(2, 0, 90, 1), 1.25, QRect(1, 0, 73, 1)},
        // Device row 5 is logical 4 … 4.8.
        {"a row inside a logical row", QRect(0, 5, 10, 1), 1.25, QRect(0, 4, 8, 1)},
        {"doubled", QRect(3, 3, 4, 1), 2.0, QRect(1, 1, 3, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Edges go outwards here, not to the nearest pixel as in LogicalRect, so a partly touched
        // logical pixel is included. Doubled, the device edges 3 and 7 are 1.5 and 3.5, which
        // widen to 1 and 4: a width of 3.
        const std::vector<QRect> logical = CoveringLogicalRows({row.device}, row.ratio);
        ASSERT_EQ(logical.size(), 1u);
        EXPECT_EQ(logical[0], row.expected);
    }
}

}  // namespace
}  // namespace kd
