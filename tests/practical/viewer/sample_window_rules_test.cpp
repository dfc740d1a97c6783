/*
 * Checks the sample window's arithmetic on plain points, sizes and rectangles, with no window
 * created. Four tables cover which border zone a point hits, where the window goes for a stored
 * arrangement, how a drag changes its bounds, and how sizes grow with the display's dpi. Each row
 * is independent of the others, and its name or dpi goes into the trace, so that a failure tells
 * which one broke.
 */
#include "practical/viewer/sample_window_rules.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(SampleWindowRulesTest, BorderCornersReachFurtherThanTheEdges) {
    // The window as designed: 359 × 314 inside a border of 5.
    const QSize window(369, 324);
    struct Row {
        const char* name;
        QPoint point;
        SizingHit expected;
    };
    // Neighbouring rows pin each threshold from both sides. With b = 5 the right edge starts at x
    // = 360, one past 369 − 2b = 359, and the top-right corner at x = 355, one past 369 − 3b =
    // 354.
    const Row rows[] = {
        {"top-left corner", {4, 4}, SizingHit::TopLeft},
        {"bottom-left corner up to 2b from the left", {9, 320}, SizingHit::BottomLeft},
        {"bottom edge from 2b on", {10, 320}, SizingHit::Bottom},
        {"bottom-left corner up to 3b from the bottom", {2, 310}, SizingHit::BottomLeft},
        {"left edge above the corner", {2, 309}, SizingHit::Left},
        {"top-right corner", {355, 9}, SizingHit::TopRight},
        {"top edge left of the top-right corner", {354, 2}, SizingHit::Top},
        {"bottom-right corner", {355, 310}, SizingHit::BottomRight},
        {"right edge within 2b", {360, 100}, SizingHit::Right},
        {"client beside the right edge", {359, 100}, SizingHit::Client},
        {"top edge", {100, 2}, SizingHit::Top},
        {"bottom edge", {100, 315}, SizingHit::Bottom},
        {"client above the bottom edge", {100, 314}, SizingHit::Client},
        {"left edge", {2, 100}, SizingHit::Left},
        {"client", {100, 100}, SizingHit::Client},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SizingHitTest(row.point, window, kSampleWindowBorder), row.expected);
    }
    // A corner sizes along two edges at once, while a hit inside the window yields no edge at all.
    EXPECT_EQ(SizingEdges(SizingHit::BottomLeft), Qt::BottomEdge | Qt::LeftEdge);
    EXPECT_FALSE(SizingEdges(SizingHit::Client));
}

TEST(SampleWindowRulesTest, PlacedBesideOrAboveTheOwnerByTheArrangement) {
    // Docked left over a work area 1920 × 1040 with a border of 3; docked at the bottom.
    const QRect left(-3, -3, 371, 1046);
    // The frame reaches 3 beyond the work area on each outer side: 1920 + 6 = 1926 wide, ending at
    // 787 + 256 = 1043.
    const QRect bottom(-3, 787, 1926, 256);
    struct Row {
        const char* name;
        QString dock;
        QString placement;
        QRect owner;
        std::optional<QRect> expected;
    };
    // The window touches the owner without a gap: −3 + 371 = 368 to its right, 787 − 365 = 422
    // above it. An arrangement that asks for no such place gives nullopt, not an empty rectangle.
    const Row rows[] = {
        {"left, beside: a column right of the owner", u"1"_s, u"1"_s, left,
         QRect(368, -3, 365, 1046)},
        // top 1046 − 365 − 6, width 1920 − 371 + 6.
        {"left, above-below: a strip over the rest", u"1"_s, u"2"_s, left,
         QRect(368, 675, 1555, 365)},
        {"bottom, beside: a column above the owner", u"2"_s, u"1"_s, bottom,
         QRect(-3, -6, 365, 793)},
        {"bottom, above-below: a strip above the owner", u"2"_s, u"2"_s, bottom,
         QRect(-3, 422, 1926, 365)},
        {"docked in the owner", u"1"_s, u"0"_s, left, std::nullopt},
        {"separate", u"2"_s, u"3"_s, bottom, std::nullopt},
        {"nothing stored", QString(), QString(), left, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SelfPositionBounds(row.dock, row.placement, 365, kFrameMetrics, row.owner, 1920),
                  row.expected);
    }
}

TEST(SampleWindowRulesTest, DraggingKeepsTheOppositeEdgesAndTheSmallestSize) {
    const QRect start(100, 100, 369, 324);
    const QSize minimum(34, 80);
    struct Row {
        const char* name;
        Qt::Edges edges;
        QPoint delta;
        QRect expected;
    };
    // No edges means a move. At the smallest size the opposite edge must still hold: dragging the
    // left edge by 400 would leave 369 − 400 = −31, so the width stops at 34 and x at 469 − 34 =
    // 435, keeping the right side at 469.
    const Row rows[] = {
        {"moved", {}, {50, -20}, {150, 80, 369, 324}},
        {"right edge", Qt::RightEdge, {31, 0}, {100, 100, 400, 324}},
        {"left edge stops at the smallest width", Qt::LeftEdge, {400, 0}, {435, 100, 34, 324}},
        {"bottom-left corner", Qt::BottomEdge | Qt::LeftEdge, {-10, 10}, {90, 100, 379, 334}},
        {"bottom edge stops at the smallest height",
         Qt::BottomEdge,
         {0, -300},
         {100, 100, 369, 80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DraggedBounds(start, row.edges, row.delta, minimum), row.expected);
    }
}

TEST(SampleWindowRulesTest, SizesScaleWithTheDisplayHalvesToEven) {
    struct Row {
        int dpi;
        int standard;
        int smallestWidth;
        int smallestHeight;
    };
    // Two rows tell the rounding apart: 34 × 1.25 = 42.5 goes down to 42, and 365 × 1.5 = 547.5
    // goes up to 548.
    const Row rows[] = {
        {96, 365, 34, 80}, {120, 456, 42, 100}, {144, 548, 51, 120}, {192, 730, 68, 160}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        const SampleWindowMetrics metrics = SampleWindowMetricsFor(row.dpi);
        EXPECT_EQ(metrics.DPI_SHIAGARI_WIDTH, row.standard);
        EXPECT_EQ(metrics.DPI_SHIAGARI_HEIGHT, row.standard);
        EXPECT_EQ(metrics.DPI_MIM_SUB_SIZE_WIDTH, row.smallestWidth);
        EXPECT_EQ(metrics.DPI_MIM_SUB_SIZE_HEIGHT, row.smallestHeight);
    }
    EXPECT_EQ(DockButtonPosition(369, 20), QPoint(334, 2));
}

}  // namespace
}  // namespace kd
