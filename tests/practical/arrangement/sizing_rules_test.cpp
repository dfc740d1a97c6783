#include "practical/arrangement/sizing_rules.h"

#include "arrangement_fixture.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

using namespace test;
using H = SizingHit;

TEST(HitTest, TheBorderSizesTheWindowAndTheRestMovesIt) {
    struct Row {
        QPoint point;
        int border;
        bool overSplitter;
        WindowHit hit;
    };
    const WindowHit caption{H::Client, false};
    const WindowHit splitter{H::Client, true};
    // A window 1926 × 256: with b = 3 the corners reach 2b or 3b in, the edges b or 2b.
    const Row rows[] = {
        {{0, 0}, 3, false, {H::TopLeft}},
        {{2, 2}, 3, true, {H::TopLeft}},
        {{5, 248}, 3, false, {H::BottomLeft}},
        {{6, 255}, 3, false, {H::Bottom}},
        {{1918, 5}, 3, false, {H::TopRight}},
        {{1918, 6}, 3, false, caption},
        {{1918, 248}, 3, false, {H::BottomRight}},
        {{2, 100}, 3, false, {H::Left}},
        {{3, 100}, 3, false, caption},
        {{1921, 100}, 3, false, {H::Right}},
        {{1920, 100}, 3, false, caption},
        {{100, 2}, 3, false, {H::Top}},
        {{100, 251}, 3, false, {H::Bottom}},
        {{100, 250}, 3, false, caption},
        {{100, 100}, 3, true, splitter},
        {{5, 247}, 3, true, splitter},
        // b = 0: nothing sizes the window.
        {{0, 0}, 0, false, caption},
        {{1925, 255}, 0, false, caption},
        {{0, 255}, 0, false, caption},
        {{1925, 0}, 0, false, caption},
        {{100, 10}, 0, true, splitter},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.point.x() << "," << row.point.y() << " b " << row.border);
        EXPECT_EQ(HitTest(row.point, QSize(1926, 256), row.border, row.overSplitter), row.hit);
    }
}

TEST(MoveClamp, HoldsTheDockedWindowOnlySideBySide) {
    const MoveClamp clamp{-3, -3, -3, 957};
    EXPECT_EQ(ClampWindowPosition({400, 500}, clamp, true), QPoint(-3, 500));
    EXPECT_EQ(ClampWindowPosition({-50, -50}, clamp, true), QPoint(-3, -3));
    EXPECT_EQ(ClampWindowPosition({0, 1000}, clamp, true), QPoint(-3, 957));
    EXPECT_EQ(ClampWindowPosition({400, 1000}, clamp, false), QPoint(400, 1000));
}

TEST(SplitterDrag, ResizesLiveOnlyBesideOrStacked) {
    struct Row {
        const char* state;
        Splitter splitter;
        std::optional<SplitterTarget> live;
        bool follow;
    };
    const SplitterTarget mainWidth{Panel::MainPnl, true};
    const SplitterTarget mainHeight{Panel::MainPnl, false};
    const Row rows[] = {
        {"1111101", Splitter::MSSlr, mainWidth, false},
        {"1111101", Splitter::SubSlr, std::nullopt, false},
        {"1112101", Splitter::MSSlr, mainWidth, true},
        {"1112101", Splitter::SubSlr, SplitterTarget{Panel::SubClearPnl, false}, true},
        {"2111101", Splitter::MSSlr, mainHeight, true},
        {"2111101", Splitter::SubSlr, SplitterTarget{Panel::SubClearPnl, true}, true},
        {"2112101", Splitter::MSSlr, mainHeight, false},
        {"2112101", Splitter::SubSlr, std::nullopt, false},
        {"1110101", Splitter::MSSlr, std::nullopt, false},
        {"2113101", Splitter::MSSlr, std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const SplitterDrag drag = DragSplitter(St(row.state), row.splitter);
        EXPECT_EQ(drag.Live, row.live);
        EXPECT_EQ(drag.FollowWindowShape, row.follow);
    }
}

TEST(SplitterDrag, ProposesThePanelSizeWithinTheRoomOfItsParent) {
    struct Row {
        const char* name;
        const char* state;
        Splitter splitter;
        QPoint offset;
        int proposed;
    };
    // Left, docked: MainPnl 473 + 92 + 3 = 568 high above the splitter in a client 1040 high;
    // 1040 − 568 − 5 = 467 is left below, so at most 467 + 568 − 30 = 1005.
    // Bottom, beside: the filler right of the sample column 1926 − 365 − 5 = 1556 wide in a
    // SubPnl 1920 wide, 359 left for the column: at most 359 + 1556 − 30 = 1885. The question
    // strip 250 high in a client 1040 high with 785 above it: at most 1005.
    const Row rows[] = {
        {"down by 100", "1110101", Splitter::MSSlr, {50, 100}, 668},
        {"down to the bottom", "1110101", Splitter::MSSlr, {0, 1000}, 1005},
        {"up past the top", "1110101", Splitter::MSSlr, {0, -600}, kSplitterMinSize},
        {"filler to the left", "2111101", Splitter::SubSlr, {-100, 0}, 1656},
        {"filler to the right", "2111101", Splitter::SubSlr, {400, 0}, 1156},
        {"filler past the left edge", "2111101", Splitter::SubSlr, {-1000, 0}, 1885},
        {"filler past the right edge", "2111101", Splitter::SubSlr, {2000, 0}, kSplitterMinSize},
        {"question strip up", "2111101", Splitter::MSSlr, {0, -100}, 350},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Arrangement a = ArrangedThrough({row.state});
        const SplitterTarget sized = SplitterSizes(a, row.splitter);
        const QRect& pressed = a.Panels[sized.Sized].Bounds;
        EXPECT_EQ(
            ProposedSplitterSize(a, row.splitter, sized.Width ? pressed.width() : pressed.height(),
                                 row.offset),
            row.proposed);
    }
}

TEST(SplitterDrag, SizesThePanelBesideTheBarAndDrawsTheBarWhereTheSizePutsIt) {
    struct Row {
        const char* state;
        Splitter splitter;
        SplitterTarget sized;
        int proposed;
        QRect bar;
    };
    const Row rows[] = {
        // Below the question pane at 3 + 568: 100 lower for a pane 100 higher.
        {"1110101", Splitter::MSSlr, {Panel::MainPnl, false}, 668, {3, 671, 359, 5}},
        // Left of the filler at 1920 − 1556 − 5 in SubPnl: 100 further left for a wider filler.
        {"2111101", Splitter::SubSlr, {Panel::SubClearPnl, true}, 1656, {259, 0, 5, 785}},
        // Right of the question column 365 − 3 wide: the bar follows it right.
        {"1112101", Splitter::MSSlr, {Panel::MainPnl, true}, 462, {465, 3, 5, 1040}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const Arrangement a = ArrangedThrough({row.state});
        EXPECT_EQ(SplitterSizes(a, row.splitter), row.sized);
        EXPECT_EQ(DraggedSplitterBar(a, row.splitter, row.proposed), row.bar);
    }
}

TEST(PlacementDetour, OnlyForAWindowGrowingPastTheWorkAreaFromAnEdgeThatStays) {
    struct Row {
        const char* name;
        QRect current;
        QRect target;
        std::optional<QRect> detour;
    };
    const QRect workArea(0, 0, 1920, 1080);
    const Row rows[] = {
        // The bottom edge stays at 1083 while the top goes to −3, above the work area: one pixel
        // higher the bottom edge moves too.
        {"bottom strip to the whole work area",
         {-3, 827, 1926, 256},
         {-3, -3, 1926, 1086},
         QRect(-3, -4, 1926, 1086)},
        // The left edge stays at −3 and the right goes past 1920.
        {"left column to the whole width",
         {-3, -3, 365, 1086},
         {-3, -3, 1926, 1086},
         QRect(-4, -3, 1926, 1086)},
        // One pixel to the left would keep the right edge at 1920 while the left goes past the
        // work area: two.
        {"an offset that is pushed too is passed over",
         {-3, 0, 1923, 500},
         {-3, 0, 1924, 500},
         QRect(-5, 0, 1924, 500)},
        {"growing inside the work area", {0, 500, 1920, 200}, {0, 300, 1920, 400}, std::nullopt},
        {"a move", {-3, 827, 1926, 256}, {-3, 500, 1926, 256}, std::nullopt},
        {"shrinking", {-3, -3, 1926, 1086}, {-3, -3, 365, 1086}, std::nullopt},
        {"every edge moves", {100, 100, 400, 300}, {-10, -10, 2000, 1200}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlacementDetour(row.current, row.target, workArea), row.detour);
    }
}

TEST(WindowSizeLimits, TakeInTheSizeTheProgramGives) {
    struct Row {
        const char* name;
        TrackingLimits tracking;
        QSize form;
        TrackingLimits limits;
    };
    const Row rows[] = {
        {"within", {90, 1046, 1836, 1046}, {365, 1046}, {90, 1046, 1836, 1046}},
        {"folded strip narrower than the least width",
         {90, 80, 1830, 1040},
         {26, 1040},
         {26, 80, 1830, 1040}},
        {"wider and higher than the most", {90, 80, 500, 400}, {600, 450}, {90, 80, 600, 450}},
        {"no limits", {}, {300, 200}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowSizeLimits(row.tracking, row.form), row.limits);
    }
}

// The toolbars: both zoom-100 buttons at left 60, 28 wide; toolbar rows 30 high.
const PaneToolbars kToolbars{30, 60, 28, 30, 60, 28};

Arrangement Sized(QSize form, QSize main, QSize sub) {
    return WindowOf(QRect(QPoint(-3, 0), form), 3,
                    {{Panel::MidashiTopPnl, {0, 0, 365, 26}},
                     {Panel::TitlePnl, {0, 0, 359, 92}},
                     {Panel::MondaiTitlePnl, {0, 0, 352, 26}},
                     {Panel::ShiagariTitlePnl, {0, 0, 352, 26}},
                     {Panel::MainPnl, QRect(QPoint(3, 3), main)},
                     {Panel::SubPnl, QRect(QPoint(3, 3), sub)}});
}

TEST(SplitterRelease, KeepsTheButtonsOfBothPanesInView) {
    struct Row {
        const char* name;
        const char* state;
        Arrangement arrangement;
        SplitterRelease release;
    };
    const Row rows[] = {
        // Side by side at the bottom: at least 365 + 3 + 5 + 60 + 28 + 3 = 464 for the question.
        {"question pane too narrow",
         "2110101",
         Sized({1926, 256}, {400, 250}, {1515, 250}),
         {464, std::nullopt, false}},
        // The sample pane needs 5 + 3 + 91 = 99: MainPnl 1926 − 10 − 3 − 91 = 1822.
        {"sample pane too narrow",
         "2110101",
         Sized({1926, 256}, {1800, 250}, {90, 250}),
         {1822, std::nullopt, false}},
        {"both wide enough", "2110101", Sized({1926, 256}, {1000, 250}, {915, 250}), {}},
        // Stacked on the left: at least 26 + 30 + 92 + 3 + 5 = 156, set to 156 − 5.
        {"question pane too low",
         "1110101",
         Sized({365, 1046}, {359, 150}, {359, 885}),
         {std::nullopt, 151, false}},
        // The sample pane needs 26 + 30 + 5 + 3 = 64: MainPnl 1046 − 56 − 10 − 3 = 977.
        {"sample pane too low",
         "1110101",
         Sized({365, 1046}, {359, 970}, {359, 60}),
         {std::nullopt, 977, false}},
        {"the L-shape follows, no minimum",
         "1112101",
         Sized({1926, 1046}, {20, 1040}, {1, 1}),
         {std::nullopt, std::nullopt, true}},
        {"beside at the bottom is an L-shape too",
         "2111101",
         Sized({1926, 1046}, {1920, 20}, {1920, 1}),
         {std::nullopt, std::nullopt, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReleaseSplitter(St(row.state), row.arrangement, kToolbars, MetricsForDpi(96)),
                  row.release);
    }
}

TEST(FormResize, CorrectsASqueezedSampleStripAndANarrowSampleColumn) {
    const ArrangementMetrics m = MetricsForDpi(96);
    Arrangement stacked = Sized({1926, 300}, {1920, 250}, {1920, 30});
    stacked.Panels[Panel::ShiagariTPnl].Bounds = QRect(0, 0, 1920, 5);
    stacked.Panels[Panel::ShiagariBPnl].Bounds = QRect(0, 0, 1920, 5);
    // 26 + 5 + 5 ≥ 30: height 250 + 5 + 26 + 5 + 6 = 292 at 1040 + 3 − 0 − 292.
    EXPECT_EQ(FormResizeCorrection(St("2112101"), stacked, kWorkArea, m),
              QRect(-3, 751, 1926, 292));
    // Measured by the work area's height alone: 1040 + 3 − 40 − 292.
    EXPECT_EQ(FormResizeCorrection(St("2112101"), stacked, QRect(0, 40, 1920, 1000), m),
              QRect(-3, 711, 1926, 292));
    stacked.Panels[Panel::SubPnl].Bounds.setHeight(37);
    EXPECT_EQ(FormResizeCorrection(St("2112101"), stacked, kWorkArea, m), std::nullopt);

    // Beside: a column below 34 widens the window to 362 + 5 + 34.
    const Arrangement beside = Sized({400, 1046}, {362, 1040}, {20, 1040});
    EXPECT_EQ(FormResizeCorrection(St("1111101"), beside, kWorkArea, m), QRect(-3, 0, 401, 1046));
    EXPECT_EQ(FormResizeCorrection(St("1111102"), beside, kWorkArea, m), std::nullopt);
    EXPECT_EQ(FormResizeCorrection(St("1110101"), beside, kWorkArea, m), std::nullopt);
}

}  // namespace
}  // namespace kd
