// Where the office window goes beside the docked practical test window, and how the window gives
// way when the candidate sizes the office window; 96 DPI (W = 5, b = 3).
#include "practical/office/office_placement.h"

#include "practical/arrangement/arrangement_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace kd {
namespace {

using namespace test;
using P = Panel;

// The expected numbers in this file hold for these metrics only; another DPI would change the
// minimum sizes, the borders and the splitters.
const ArrangementMetrics k96 = MetricsForDpi(96);

// No placement turns into a null rectangle, so a row that expects a real one fails with a readable
// difference instead of an access to an empty optional.
QRect Office(const char* state, const Arrangement& window, const QRect& workArea = kWorkArea) {
    return OfficeWindowRect(St(state), window, workArea, k96).value_or(QRect());
}

// Each expected rectangle is what remains of the work area. For the first row the window spans -3
// to -3 + 365 = 362, so the office window starts at 362 and is 1920 - 362 = 1558 wide. In the
// L-shaped layouts the form covers the whole work area, so there the limits come from its panels
// and not from its bounds.
TEST(OfficeWindowRect, FillsThePartOfTheWorkAreaTheWindowLeavesFree) {
    struct Row {
        const char* name;
        const char* state;
        QRect workArea;
        QRect office;
    };
    const Row rows[] = {
        {"left, sample docked: right of the 365-wide window at x = -3",
         "1110101",
         kWorkArea,
         {362, 0, 1558, 1040}},
        // 362 + 5 + 365 = 732 wide.
        {"left, sample beside: right of the sample column",
         "1111101",
         kWorkArea,
         {729, 0, 1191, 1040}},
        // Question column 362 + W; the splitter lies 1046 - 365 = 681 down the sample column.
        {"left, sample below (L-shape): above the sample strip",
         "1112101",
         kWorkArea,
         {367, 0, 1553, 681}},
        // b = 0 folded: the 26-pixel title strip.
        {"left, folded: all but the title strip", "1110001", kWorkArea, {26, 0, 1894, 1040}},
        {"bottom, sample docked: above the window at y = 787",
         "2110101",
         kWorkArea,
         {0, 0, 1920, 787}},
        // Sample column 359 + splitter 5; question strip 250 + W.
        {"bottom, sample beside (L-shape): right of the sample, above the question strip",
         "2111101",
         kWorkArea,
         {364, 0, 1556, 785}},
        {"bottom, folded: all but the title strip", "2110001", kWorkArea, {0, 0, 1920, 1014}},
        {"task bars left and top: beside the window, which moved with the work area",
         "1110101",
         kOffsetWorkArea,
         {422, 40, 1498, 1000}},
        // The splitter lies at 37 + 3 + 641 = 681 on the screen.
        {"task bars left and top: the L-shape ends at the sample strip",
         "1112101",
         kOffsetWorkArea,
         {427, 40, 1493, 641}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The window is produced by the arrangement code from the same state string that is then
        // passed to the placement. A change of the arrangement's sizes therefore shows up in these
        // rows too.
        const Arrangement window = ArrangedThrough({row.state}, row.workArea);
        EXPECT_EQ(Office(row.state, window, row.workArea), row.office);
    }
}

TEST(OfficeWindowRect, NothingInOverlappingModeOrForAnUnknownDock) {
    const Arrangement window = ArrangedThrough({"1110101"});
    // Compared with the state that does get a placement, only the last digit differs here
    // (overlapping mode), and in the next line only the first (the dock).
    EXPECT_EQ(OfficeWindowRect(St("1110102"), window, kWorkArea, k96), std::nullopt);
    EXPECT_EQ(OfficeWindowRect(St("3110101"), window, kWorkArea, k96), std::nullopt);
    // A window as wide as the work area leaves no room.
    const Arrangement wide = WindowOf({-3, -3, 1926, 1046}, 3, {});
    // The state is a valid one, so only the geometry can refuse it: the window reaches from -3 to
    // 1923, past the work area's right edge at 1920.
    EXPECT_EQ(OfficeWindowRect(St("1110101"), wide, kWorkArea, k96), std::nullopt);
}

TEST(FollowOfficeRect, TheWindowGivesWayToTheOfficeWindowAndTheOfficeWindowIsPlacedBeside) {
    struct Row {
        const char* name;
        const char* state;
        QRect workArea;
        QRect office;  // as the candidate left it
        QRect form;
        // Set only in the L-shaped rows, where the form keeps its bounds and a panel inside it
        // takes up the change. Left empty, no panel is compared.
        std::optional<std::pair<Panel, QSize>> panel;
        // Equal to `office` unless a minimum size stopped the window from giving way far enough;
        // then the office window is moved or shrunk to the edge that was reached.
        QRect placed;  // where the office window goes next
    };
    // For a left dock the form's width is the office window's left edge minus the form's own left:
    // 500 - (-3) = 503. In the second row 40 + 3 = 43 is below the minimum of 90, so the form
    // stays 90 wide, ends at -3 + 90 = 87, and the office window gets 1920 - 87 = 1833. For a
    // bottom dock the form's top follows the office window's bottom edge: 600 leaves 1040 - 600 =
    // 440 in height.
    const Row rows[] = {
        {"left: the office window widened to x = 500",
         "1110101",
         kWorkArea,
         {500, 0, 1420, 1040},
         {-3, -3, 503, 1046},
         {},
         {500, 0, 1420, 1040}},
        // -3 + 40 < 90.
        {"left: dragged almost to the edge, the window keeps its minimum width",
         "1110101",
         kWorkArea,
         {40, 0, 1880, 1040},
         {-3, -3, 90, 1046},
         {},
         {87, 0, 1833, 1040}},
        {"left, sample beside: the office window narrowed",
         "1111101",
         kWorkArea,
         {1000, 0, 920, 1040},
         {-3, -3, 1003, 1046},
         {},
         {1000, 0, 920, 1040}},
        // 380 - 362 - 5 < 34: 362 + 5 + 34.
        {"left, sample beside: the sample column keeps its minimum",
         "1111101",
         kWorkArea,
         {380, 0, 1540, 1040},
         {-3, -3, 401, 1046},
         {},
         {398, 0, 1522, 1040}},
        {"left, sample below: the office window taller",
         "1112101",
         kWorkArea,
         {367, 0, 1553, 900},
         {-3, -3, 1926, 1046},
         {{P::SubClearPnl, {1553, 900}}},
         {367, 0, 1553, 900}},
        // 1040 + 5 - 1010 < 80: 1040 - 5 - 80.
        {"left, sample below: the sample strip keeps its minimum",
         "1112101",
         kWorkArea,
         {367, 0, 1553, 1010},
         {-3, -3, 1926, 1046},
         {{P::SubClearPnl, {1553, 955}}},
         {367, 0, 1553, 955}},
        {"left, sample below: the question column follows the office window's left edge",
         "1112101",
         kWorkArea,
         {600, 0, 1320, 681},
         {-3, -3, 1926, 1046},
         {{P::MainPnl, {595, 1040}}},
         {600, 0, 1320, 681}},
        {"bottom: the office window's bottom edge up to 600",
         "2110101",
         kWorkArea,
         {0, 0, 1920, 600},
         {-3, 600, 1926, 440},
         {},
         {0, 0, 1920, 600}},
        // 1040 - 1000 < 80: top 1040 + 3 - 80 = 963, held at the clamp's 957.
        {"bottom: dragged down below the minimum, the office window is pushed back",
         "2110101",
         kWorkArea,
         {0, 0, 1920, 1000},
         {-3, 957, 1926, 80},
         {},
         {0, 0, 1920, 957}},
        // Question strip (1040 - 600) - 5.
        {"bottom, sample beside: the office window lower",
         "2111101",
         kWorkArea,
         {364, 0, 1556, 600},
         {-3, -3, 1926, 1046},
         {{P::MainPnl, {1920, 435}}},
         {364, 0, 1556, 600}},
        {"bottom, sample beside: the question strip keeps its minimum",
         "2111101",
         kWorkArea,
         {364, 0, 1556, 1000},
         {-3, -3, 1926, 1046},
         {{P::MainPnl, {1920, 80}}},
         {364, 0, 1556, 955}},
        // 1920 + 5 - 1900 < 90: filler 1920 - 5 - 90, the sample column 90.
        {"bottom, sample beside: the sample column keeps its minimum",
         "2111101",
         kWorkArea,
         {20, 0, 1900, 785},
         {-3, -3, 1926, 1046},
         {{P::SubClearPnl, {1825, 785}}},
         {95, 0, 1825, 785}},
        // The sample title (26 + 5 + 5) fits into 1040 - 600 - 250 - 5.
        {"bottom, sample above: the office window lower",
         "2112101",
         kWorkArea,
         {0, 0, 1920, 600},
         {-3, 600, 1926, 440},
         {},
         {0, 0, 1920, 600}},
        // It does not fit: 250 + 5 + 26 + 5 + 2 * 3 high, the top stays.
        {"bottom, sample above: squeezed to its title",
         "2112101",
         kWorkArea,
         {0, 0, 1920, 800},
         {-3, 431, 1926, 292},
         {},
         {0, 0, 1920, 431}},
        {"task bar on the left: the window ends where the office window begins",
         "1110101",
         kOffsetWorkArea,
         {500, 40, 1420, 1000},
         {57, 37, 443, 1006},
         {},
         {500, 40, 1420, 1000}},
        {"task bar at the top: the window begins where the office window ends",
         "2110101",
         kOffsetWorkArea,
         {60, 40, 1860, 600},
         {57, 640, 1866, 400},
         {},
         {60, 40, 1860, 600}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Arrangement window = ArrangedThrough({row.state}, row.workArea);
        // The result is a new arrangement; `window` stays as it was arranged. Both the bounds and
        // the next placement are checked on the result.
        const Arrangement followed =
            FollowOfficeRect(window, St(row.state), row.office, row.workArea, k96);
        EXPECT_EQ(followed.FormBounds, row.form);
        // Only the panel's size is compared, not its position. In the L-shape the splitter is
        // taken off: an office window starting at 600 leaves the question column 600 - 5 = 595
        // wide.
        if (row.panel)
            EXPECT_EQ(followed.Panels[row.panel->first].Bounds.size(), row.panel->second);
        // Runs the placement on the followed window. The two functions must agree on the shared
        // edge, otherwise the office window would move again after each resize by the candidate.
        EXPECT_EQ(Office(row.state, followed, row.workArea), row.placed);
    }
}

// A round trip: the office window is placed beside the window, and that very rectangle is handed
// back as if the candidate had set it. It has to be a fixed point, since a difference of even one
// pixel would add up with each repetition. The offset work area catches a calculation that takes
// the work area to start at 0,0.
TEST(FollowOfficeRect, TheWindowsOwnPlacementChangesNothing) {
    for (const QRect& workArea : {kWorkArea, kOffsetWorkArea}) {
        for (const char* state : {"1110101", "1111101", "1112101", "1211101"}) {
            SCOPED_TRACE(state);
            const Arrangement window = ArrangedThrough({state}, workArea);
            const QRect office = Office(state, window, workArea);
            const Arrangement followed = FollowOfficeRect(window, St(state), office, workArea, k96);
            EXPECT_EQ(followed.FormBounds, window.FormBounds);
            for (Panel panel : {P::MainPnl, P::SubClearPnl})
                EXPECT_EQ(followed.Panels[panel].Bounds, window.Panels[panel].Bounds);
            // The comparisons above name the part that moved; this one covers the rest of the
            // arrangement, such as the region.
            EXPECT_TRUE(followed == window) << "nor anything else";
        }
    }
}

// The region must be recomputed together with the panel. A region left at the old column width
// would cut the window at the wrong place, although the panel sizes were right.
TEST(FollowOfficeRect, TheRegionFollowsTheQuestionColumn) {
    const Arrangement window = ArrangedThrough({"1112101"});
    const Arrangement followed =
        FollowOfficeRect(window, St("1112101"), {600, 0, 1320, 681}, kWorkArea, k96);
    // The cut-out begins at 595 + W + b.
    ASSERT_EQ(followed.Region.size(), 6u);
    // Region points count from the form's corner, which lies at -3,-3. So 603,684 is 600,681 on
    // the screen: the left and bottom edges of the office window passed in.
    EXPECT_EQ(followed.Region[4], QPoint(603, 684));
    EXPECT_EQ(followed.Region[5], QPoint(603, 3));
}

// The folded window is just its title strip, 26 pixels of the work area, and has no width to give.
// Although the office window now starts at 500 instead of 26, the arrangement comes back
// unchanged.
TEST(FollowOfficeRect, FoldedWithTheSampleDockedNothingFollows) {
    const Arrangement window = ArrangedThrough({"1110001"});
    EXPECT_EQ(FollowOfficeRect(window, St("1110001"), {500, 0, 1420, 1040}, kWorkArea, k96),
              window);
}

}  // namespace
}  // namespace kd
