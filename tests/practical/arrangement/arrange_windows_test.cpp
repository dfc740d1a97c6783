/*
 * Checks the window arrangement as pure geometry: a seven-character state code, a work area and
 * optional stored or layout sizes go in, and window bounds, tracking limits, panel rectangles,
 * icons and captions come out. ArrangeWindows also takes the arrangement before it, so each test
 * starts from DesignArrangement and may run other states first. The four dock tables share Check,
 * and later tests use their own rows or ArrangedThrough to run a chain of states. The last tests
 * read a finished arrangement through WindowRegion and PlacementInputs. Expected numbers are
 * written out by hand, with their sums beside the less obvious ones.
 */
#include "practical/arrangement/arrangement.h"

#include "arrangement_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using namespace test;
using P = Panel;

// At 96 DPI: b = 3, W = 5, TH = TW = 26, heading 365 × 250, sample 365 × 365, title height of
// the left header 92. Panel rectangles are from the window's top-left corner.
struct Case {
    const char* name;
    // One character per setting, as the rows use them: dock edge (1 left, 2 bottom), question pane
    // (1 open, 2 collapsed), sample pane (1 open, 2 collapsed), sample placement (0 docked, 1
    // beside, 2 above or below, 3 other), open (1) or folded (0), preview (1), and side by side
    // (1) or overlapping (2). So "2210101" is bottom dock, question collapsed, sample open and
    // docked, open, no preview, side by side.
    const char* state;
    QRect workArea;
    int border;
    // In screen coordinates, unlike the panel rectangles. With a border of 3 the docked window
    // hangs 3 pixels over the work area on each side, so a work area 1920 wide from x = 0 gives x
    // = −3 and width 1926.
    QRect form;
    TrackingLimits tracking;         // MimSizeWidth, MimSizeHeight, MaxSizeWidth, MaxSizeHeight
    std::optional<MoveClamp> clamp;  // MimPosX, MimPosY, MaxPosX, MaxPosY; side by side only
    // These must be visible and have exactly this rectangle. A panel named neither here nor in
    // hidden is not checked at all, so a row proves nothing about it.
    std::vector<std::pair<Panel, QRect>> panels;
    std::vector<Panel> hidden;
    std::vector<const char*> before = {};  // states arranged first
};

// Runs one row: the states in before are arranged in turn, each on the result of the last, then
// the row's own state is arranged and compared. SCOPED_TRACE puts the row name into each failure,
// since the rows share these lines.
void Check(const Case& row) {
    SCOPED_TRACE(row.name);
    // Every row starts afresh from the design arrangement, so no row depends on the one above it;
    // what a row needs from earlier states it must name in before.
    Arrangement current = DesignArrangement(MetricsForDpi(96));
    for (const char* code : row.before)
        current = ArrangeWindows(Input(St(code), row.workArea), current);
    const Arrangement a = ArrangeWindows(Input(St(row.state), row.workArea), current);
    EXPECT_EQ(a.BorderWidth, row.border);
    EXPECT_EQ(a.FormBounds, row.form);
    EXPECT_EQ(a.Tracking, row.tracking);
    // A row without a clamp, as in the overlapping tables, demands that WindowAutoFlg is off and
    // leaves a.Clamp unchecked, since its numbers then have no expected value.
    if (row.clamp) {
        EXPECT_TRUE(a.WindowAutoFlg);
        EXPECT_EQ(a.Clamp, *row.clamp);
    } else {
        EXPECT_FALSE(a.WindowAutoFlg);
    }
    for (const auto& [panel, rect] : row.panels) {
        EXPECT_TRUE(a.Panels[panel].Visible) << PanelName(panel).toStdString();
        EXPECT_EQ(FormRect(a.Panels, panel), rect) << PanelName(panel).toStdString();
    }
    for (Panel panel : row.hidden)
        EXPECT_FALSE(a.Panels[panel].Visible) << PanelName(panel).toStdString();
}

// Inside the borders the docked panes must fill 1920 pixels. With both open that is 1148 + 5 +
// 767; once a pane is collapsed the splitter is hidden and its 5 pixels go to the panes, as in 394
// + 1526 or 1889 + 31. A change to one width has to be made up by its neighbour.
TEST(ArrangeWindowsSideBySide, BottomDock) {
    // Left and right limits are both −3, so the open window cannot move sideways; its top may run
    // from −3 down to 957.
    const MoveClamp openClamp{-3, -3, -3, 957};
    // Tracking follows the same idea: width is fixed at 1926, while height runs from 80 + 2·3 = 86
    // to 1046 − 80 = 966. With the sample beside, the window covers the whole work area and the
    // upper limit becomes 1046. Folded and docked, minimum and maximum are equal, so the strip
    // cannot be resized.
    const Case rows[] = {
        // 1040 − 250 − 3 = 787; 2·3 + 250 = 256; HalfW = (1926 − 365 − 5) ÷ 2 + 370 = 1148.
        {"open, docked, both panes open, nothing stored",
         "2110101",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 3, 1148, 250}},
          {P::MSSlr, {1151, 3, 5, 250}},
          {P::SubPnl, {1156, 3, 767, 250}}},
         {P::SubClearPnl, P::SubSlr, P::MainClearPnl}},
        // 365 + 26 + MondaiLPnl.Left 0 + 3 = 394.
        {"open, docked, question collapsed",
         "2210101",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 3, 394, 250}}, {P::SubPnl, {397, 3, 1526, 250}}},
         {P::MSSlr, P::SubClearPnl}},
        // 1926 − 26 − 6 − ShiagariRPnl 5 = 1889.
        {"open, docked, sample collapsed",
         "2120101",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 3, 1889, 250}}, {P::SubPnl, {1892, 3, 31, 250}}},
         {P::MSSlr, P::SubClearPnl}},
        // SubClearPnl: 1526 − 26 − ShiagariLPnl 5 = 1495, right of the 31-pixel sample strip.
        {"open, docked, both collapsed",
         "2220101",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 3, 394, 250}},
          {P::SubPnl, {397, 3, 1526, 250}},
          {P::ShiagariWakuPnl, {397, 3, 31, 250}},
          {P::SubClearPnl, {428, 3, 1495, 250}}},
         {P::MSSlr}},
        // 250 + 365 = 615 high at 1040 + 6 − 615 = 431; the question strip 250 at the bottom.
        {"open, sample above the question strip",
         "2112101",
         kWorkArea,
         3,
         {-3, 431, 1926, 615},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 362, 1920, 250}},
          {P::MSSlr, {3, 357, 1920, 5}},
          {P::SubPnl, {3, 3, 1920, 354}}},
         {P::MainClearPnl, P::SubClearPnl, P::SubSlr}},
        // Side strip 5 + 26 wide; filler 1926 − 365 − 31 − 5 − 6 = 1519 on the right.
        {"open, sample above, question collapsed",
         "2212101",
         kWorkArea,
         3,
         {-3, 431, 1926, 615},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 362, 1920, 250}},
          {P::MondaiWakuPnl, {368, 362, 36, 250}},
          {P::MondaiTitlePnl, {373, 362, 31, 245}},
          {P::MainClearPnl, {404, 362, 1519, 250}}},
         {P::SubClearPnl}},
        {"any other placement text stacks too",
         "2113101",
         kWorkArea,
         3,
         {-3, 431, 1926, 615},
         {1926, 86, 1926, 966},
         openClamp,
         {{P::MainPnl, {3, 362, 1920, 250}}, {P::SubPnl, {3, 3, 1920, 354}}},
         {P::SubSlr}},
        // The whole work area; filler 1926 − 365 − 5 = 1556 right of a 359-pixel sample column.
        {"open, sample beside the Office window",
         "2111101",
         kWorkArea,
         3,
         {-3, -3, 1926, 1046},
         {1926, 86, 1926, 1046},
         openClamp,
         {{P::MainPnl, {3, 793, 1920, 250}},
          {P::MSSlr, {3, 788, 1920, 5}},
          {P::SubPnl, {3, 3, 1920, 785}},
          {P::ShiagariWakuPnl, {3, 3, 359, 785}},
          {P::SubSlr, {362, 3, 5, 785}},
          {P::SubClearPnl, {367, 3, 1556, 785}}},
         {P::MainClearPnl}},
        // b = 0: exactly TH high along the bottom.
        {"folded, docked",
         "2110001",
         kWorkArea,
         0,
         {0, 1014, 1920, 26},
         {1920, 26, 1920, 26},
         MoveClamp{0, 1014, 0, 1014},
         {{P::MainPnl, {0, 0, 1920, 26}}, {P::MidashiTopPnl, {0, 0, 1920, 26}}},
         {P::SubPnl, P::MSSlr, P::MidashiPnl, P::MondaiWakuPnl}},
        // The sample strip stays above the title: 1040 − 26 − 3 − 365 = 646, 6 + 26 + 365 high.
        {"folded, sample above",
         "2112001",
         kWorkArea,
         3,
         {-3, 646, 1926, 397},
         {1926, 32, 1926, 1046},
         MoveClamp{-3, -3, -3, 1011},
         {{P::MainPnl, {3, 368, 1920, 26}}, {P::SubPnl, {3, 3, 1920, 365}}},
         {P::MSSlr, P::SubSlr, P::MondaiWakuPnl}},
        // b = 0; filler 1920 − 365 = 1555 (its alignment from the open arrangement).
        {"folded, sample beside",
         "2111001",
         kWorkArea,
         0,
         {0, 0, 1920, 1040},
         {1920, 1040, 1920, 1040},
         MoveClamp{0, 0, 0, 0},
         {{P::MainPnl, {0, 1014, 1920, 26}},
          {P::SubPnl, {0, 0, 1920, 1014}},
          {P::ShiagariWakuPnl, {0, 0, 360, 1014}},
          {P::SubSlr, {360, 0, 5, 1014}},
          {P::SubClearPnl, {365, 0, 1555, 1014}}},
         {P::MSSlr, P::MondaiWakuPnl},
         {"2111101"}},
    };
    // The "folded, sample beside" row is the one here with an earlier state: its filler takes its
    // alignment from the open arrangement, which the design arrangement alone would not supply.
    for (const Case& row : rows)
        Check(row);
}

// The mirror of the bottom table: docked panes now share the height, 548 + 5 + 447 = 1000, and the
// width belongs to the window. Because this work area does not start at the origin, a position
// computed without its offset shows up as a failure.
TEST(ArrangeWindowsSideBySide, LeftDock) {
    // The work area starts at (60, 40): the window at (57, 37), 1000 + 6 high.
    const MoveClamp clamp{57, 37, 57, 37};
    // The clamp has equal minimum and maximum on both axes, so the left-docked window cannot be
    // moved at all. Height is fixed in the same way at 1006. Width in the docked rows may run from
    // 90 to 1866 − 90 = 1776, which leaves at least 90 pixels beside it; with the sample below,
    // the window spans the full 1866 and that becomes the limit.
    const Case rows[] = {
        // HalfH(b) = (1006 − 92 − 5 − 3) ÷ 2 + 92 + 3 = 548.
        {"open, docked, both panes open, nothing stored",
         "1110101",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         {90, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 359, 548}},
          {P::MSSlr, {3, 551, 359, 5}},
          {P::SubPnl, {3, 556, 359, 447}},
          {P::TitlePnl, {3, 3, 359, 92}}},
         {P::MainClearPnl, P::SubClearPnl, P::SubSlr}},
        // 92 + 26 + MondaiTPnl 5 = 123.
        {"open, docked, question collapsed",
         "1210101",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         {90, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 359, 123}}, {P::SubPnl, {3, 126, 359, 877}}},
         {P::MSSlr, P::SubClearPnl}},
        // 1000 − 26 − ShiagariBPnl 5 = 969.
        {"open, docked, sample collapsed",
         "1120101",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         {90, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 359, 969}}, {P::SubPnl, {3, 972, 359, 31}}},
         {P::MSSlr, P::SubClearPnl}},
        // Filler 877 − 26 − 5 − 5 = 841 below the 36-pixel sample title.
        {"open, docked, both collapsed",
         "1220101",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         {90, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 359, 123}},
          {P::ShiagariWakuPnl, {3, 126, 359, 36}},
          {P::SubClearPnl, {3, 162, 359, 841}}},
         {P::MSSlr}},
        // Question column 365 − 3 = 362; filler 1006 − 365 = 641 above the splitter.
        {"open, sample below the Office window",
         "1112101",
         kOffsetWorkArea,
         3,
         {57, 37, 1866, 1006},
         {90, 1006, 1866, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 362, 1000}},
          {P::MSSlr, {365, 3, 5, 1000}},
          {P::SubPnl, {370, 3, 1493, 1000}},
          {P::SubClearPnl, {370, 3, 1493, 641}},
          {P::SubSlr, {370, 644, 1493, 5}},
          {P::ShiagariWakuPnl, {370, 649, 1493, 354}}},
         {P::MainClearPnl}},
        // Filler 1006 − 92 − 26 − 5 − 5 − 6 = 872 under the question title.
        {"open, sample below, question collapsed",
         "1212101",
         kOffsetWorkArea,
         3,
         {57, 37, 1866, 1006},
         {90, 1006, 1866, 1006},
         clamp,
         {{P::MondaiWakuPnl, {3, 95, 362, 36}}, {P::MainClearPnl, {3, 131, 362, 872}}},
         {P::MondaiNaiyoPnl}},
        // 362 + 5 + 365 = 732 wide.
        {"open, sample beside",
         "1111101",
         kOffsetWorkArea,
         3,
         {57, 37, 732, 1006},
         {90, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 362, 1000}},
          {P::MSSlr, {365, 3, 5, 1000}},
          {P::SubPnl, {370, 3, 359, 1000}}},
         {P::SubSlr, P::SubClearPnl, P::MainClearPnl}},
        {"folded, docked",
         "1110001",
         kOffsetWorkArea,
         0,
         {60, 40, 26, 1000},
         {26, 1000, 26, 1000},
         MoveClamp{60, 40, 60, 40},
         {{P::MainPnl, {0, 0, 26, 1000}}},
         {P::SubPnl, P::MondaiWakuPnl}},
        // 2·3 + 26 + 365 = 397 wide.
        {"folded, sample beside",
         "1111001",
         kOffsetWorkArea,
         3,
         {57, 37, 397, 1006},
         {32, 1006, 1776, 1006},
         clamp,
         {{P::MainPnl, {3, 3, 26, 1000}}, {P::SubPnl, {29, 3, 365, 1000}}},
         {P::SubSlr}},
        // b = 0; filler 1000 − 365 = 635 above the splitter.
        {"folded, sample below the Office window",
         "1112001",
         kOffsetWorkArea,
         0,
         {60, 40, 1860, 1000},
         {1860, 1000, 1860, 1000},
         MoveClamp{60, 40, 60, 40},
         {{P::MainPnl, {0, 0, 26, 1000}},
          {P::SubPnl, {26, 0, 1834, 1000}},
          {P::SubClearPnl, {26, 0, 1834, 635}},
          {P::SubSlr, {26, 635, 1834, 5}},
          {P::ShiagariWakuPnl, {26, 640, 1834, 360}}},
         {P::MondaiWakuPnl},
         {"1112101"}},
    };
    for (const Case& row : rows)
        Check(row);
}

// Both open gives the same panes as side by side, but the collapsed strips differ by a few pixels.
// The question part is 396 wide instead of 394 and the sample strip 26 instead of 31, so the
// neighbours get 1524 and 1894. Do not carry numbers over from one table to the other.
TEST(ArrangeWindowsOverlapping, BottomDock) {
    // MimSizeWidth 3·5 + 365 + 20 + 4 = 404; the move clamp stays off.
    const TrackingLimits open{404, 80, 1926, 1046};
    // A sample placement other than 0 takes the sample out of this window: SubPnl is hidden and
    // MainPnl has the full 1920. With the question collapsed as well, MainClearPnl fills what is
    // left, from 368 + 33 = 401 to 1923.
    const Case rows[] = {
        {"open, docked, both panes open",
         "2110102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 1148, 250}},
          {P::MSSlr, {1151, 3, 5, 250}},
          {P::SubPnl, {1156, 3, 767, 250}}},
         {P::SubClearPnl, P::MainClearPnl}},
        // 365 + 26 + MondaiLPnl 5 = 396.
        {"open, docked, question collapsed",
         "2210102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 396, 250}}, {P::SubPnl, {399, 3, 1524, 250}}},
         {P::MSSlr, P::SubClearPnl}},
        // The sample strip is TH wide.
        {"open, docked, sample collapsed",
         "2120102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 1894, 250}}, {P::SubPnl, {1897, 3, 26, 250}}},
         {P::MSSlr, P::SubClearPnl}},
        {"open, docked, both collapsed",
         "2220102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 396, 250}},
          {P::SubPnl, {399, 3, 1524, 250}},
          {P::ShiagariPnl, {404, 5, 26, 246}}},
         {P::MSSlr}},
        {"open, sample in the separate window",
         "2113102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 1920, 250}}},
         {P::SubPnl, P::MSSlr, P::MainClearPnl}},
        // Filler 1926 − 365 − 26 − 5 − 2 − 6 = 1522.
        {"open, sample beside, question collapsed",
         "2211102",
         kWorkArea,
         3,
         {-3, 787, 1926, 256},
         open,
         std::nullopt,
         {{P::MondaiWakuPnl, {368, 3, 33, 250}}, {P::MainClearPnl, {401, 3, 1522, 250}}},
         {P::SubPnl}},
        // b = 0 in overlapping mode.
        {"folded",
         "2113002",
         kWorkArea,
         0,
         {0, 1014, 1920, 26},
         {1920, 26, 1920, 26},
         std::nullopt,
         {{P::MainPnl, {0, 0, 1920, 26}}},
         {P::SubPnl, P::MondaiWakuPnl}},
    };
    for (const Case& row : rows)
        Check(row);
}

// Docked panes divide the height as they do side by side: 548 + 5 + 447, 123 + 877 and 969 + 31
// each make 1000. What changes is the freedom of the window, which has no move clamp here.
TEST(ArrangeWindowsOverlapping, LeftDock) {
    // Height may now shrink to 80, whereas the side-by-side table fixes it at 1006. The width
    // limit is again 1866 − 90 = 1776.
    const TrackingLimits open{90, 80, 1776, 1006};
    const Case rows[] = {
        {"open, docked, both panes open",
         "1110102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 548}},
          {P::MSSlr, {3, 551, 359, 5}},
          {P::SubPnl, {3, 556, 359, 447}}},
         {P::MainClearPnl, P::SubClearPnl, P::SubSlr}},
        {"open, docked, question collapsed",
         "1210102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 123}}, {P::SubPnl, {3, 126, 359, 877}}},
         {P::MSSlr}},
        // The sample strip 26 + W high at the bottom.
        {"open, docked, sample collapsed",
         "1120102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 969}}, {P::SubPnl, {3, 972, 359, 31}}},
         {P::MSSlr}},
        // The sample title frame 2·5 + 26 = 36 high, the filler below it.
        {"open, docked, both collapsed",
         "1220102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 123}},
          {P::ShiagariWakuPnl, {3, 126, 359, 36}},
          {P::SubClearPnl, {3, 162, 359, 841}}},
         {P::MSSlr}},
        {"open, sample in the separate window",
         "1112102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 1000}}},
         {P::SubPnl, P::MSSlr, P::MainClearPnl}},
        // 92 + 26 + 2·3 = 124 high.
        {"open, separate sample, question collapsed",
         "1212102",
         kOffsetWorkArea,
         3,
         {57, 37, 365, 1006},
         open,
         std::nullopt,
         {{P::MainPnl, {3, 3, 359, 124}}},
         {P::SubPnl, P::MondaiNaiyoPnl}},
        // b = 0: MaxSizeWidth 1860 − 90.
        {"folded",
         "1110002",
         kOffsetWorkArea,
         0,
         {60, 40, 26, 1000},
         {90, 80, 1770, 1000},
         std::nullopt,
         {{P::MainPnl, {0, 0, 26, 1000}}},
         {P::SubPnl, P::MainClearPnl}},
    };
    // The separate-sample row with the question collapsed is the one to read closely: MainPnl
    // shrinks to 124, yet the window keeps its height of 1006.
    for (const Case& row : rows)
        Check(row);
}

// Each row sets few sizes and checks the window bounds plus the size of one telling panel. Preview
// rows take the Pre sizes where they are stored, open rows the Mov sizes or a loaded layout, and a
// size that is not stored falls back to the default of the dock tables, such as 256 high or a
// question pane 1148 wide.
TEST(ArrangeWindowsSizes, ComeFromTheLayoutThePreviewTheStoredSizesOrTheDefaults) {
    struct Row {
        const char* name;
        const char* state;
        std::vector<const char*> before;
        StoredSizes stored;
        std::optional<LayoutFileSizes> layout;
        bool applySizes;
        QRect form;
        Panel panel;
        QSize size;
    };
    // Starts from NothingStored and lets the row change single fields, so whatever a row does not
    // name counts as not stored and must come from a default.
    const auto stored = [](auto set) {
        StoredSizes s = NothingStored();
        set(s);
        return s;
    };
    // Returns a filled optional; its presence is what later switches ReadLayout on for the row.
    const auto layout = [](auto set) {
        LayoutFileSizes l;
        set(l);
        return std::optional<LayoutFileSizes>(l);
    };
    const StoredSizes none = NothingStored();
    const Row rows[] = {
        // Side by side, bottom, docked: top = 1040 + 3 − height.
        {"preview at the size before folding",
         "2110011",
         {},
         stored([](StoredSizes& s) {
             // The 300 is the height of the whole window, so the pane inside the borders gets 300
             // − 6 = 294. The 800 is the width of the question pane itself and is used as it
             // stands.
             s.PreFormHeight = 300;
             s.PreMainWidth = 800;
         }),
         std::nullopt,
         true,
         {-3, 743, 1926, 300},
         P::MainPnl,
         {800, 294}},
        {"preview with nothing stored",
         "2110011",
         {},
         none,
         std::nullopt,
         true,
         {-3, 787, 1926, 256},
         P::MainPnl,
         {1148, 250}},
        {"the stored height to return to",
         "2110101",
         {},
         stored([](StoredSizes& s) { s.MovMainHeight = 400; }),
         std::nullopt,
         true,
         {-3, 643, 1926, 400},
         P::MainPnl,
         {1148, 394}},
        {"a loaded layout",
         "2110101",
         {},
         none,
         layout([](LayoutFileSizes& l) {
             // Docked side by side, the layout's left of 10 and width of 1000 have no effect: the
             // window stays at −3 and 1926 wide. Top, height and question width are used, and 343
             // − 6 = 337 is the pane height.
             l.SelfLeft = 10;
             l.SelfTop = 700;
             l.SelfWidth = 1000;
             l.SelfHeight = 343;
             l.MainWidth = 900;
         }),
         true,
         {-3, 700, 1926, 343},
         P::MainPnl,
         {900, 337}},
        // The move clamp holds positions the program sets: y at most 1040 − 80 − 3.
        {"a loaded layout below the clamp",
         "2110101",
         {},
         none,
         layout([](LayoutFileSizes& l) {
             // Only the position is held back, from 1000 to 957; the height of 343 is kept as
             // loaded.
             l.SelfTop = 1000;
             l.SelfHeight = 343;
             l.MainWidth = 900;
         }),
         true,
         {-3, 957, 1926, 343},
         P::MainPnl,
         {900, 337}},
        {"without sizes the window keeps its size",
         "2110101",
         {"2110101"},
         stored([](StoredSizes& s) { s.MovMainHeight = 400; }),
         std::nullopt,
         false,
         {-3, 787, 1926, 256},
         P::MainPnl,
         {1148, 250}},
        // Stacked: 700 + 365 + 5 + 3 > 966, so the window takes the maximum height.
        {"a stored question strip too high for the stack",
         "2112101",
         {},
         stored([](StoredSizes& s) { s.MovMainHeight = 700; }),
         std::nullopt,
         true,
         {-3, 77, 1926, 966},
         P::MainPnl,
         {1920, 593}},
        {"a stored question strip that fits",
         "2112101",
         {},
         stored([](StoredSizes& s) { s.MovMainHeight = 300; }),
         std::nullopt,
         true,
         {-3, 378, 1926, 665},
         P::MainPnl,
         {1920, 300}},
        {"a stacked preview",
         "2112011",
         {},
         stored([](StoredSizes& s) {
             // The window is 200 + 300 + 5 for the splitter = 505 high. Its top is 1040 − 505 =
             // 535, without the 3 pixels that the docked preview adds.
             s.PreMainHeight = 200;
             s.MovSubHeight = 300;
         }),
         std::nullopt,
         true,
         {-3, 535, 1926, 505},
         P::MainPnl,
         {1920, 200}},
        // Beside: filler 1926 − 5 − 400 − 6 = 1515.
        {"a preview beside",
         "2111011",
         {},
         stored([](StoredSizes& s) {
             // The filler's height is what the question strip leaves: 1046 − 6 − 200 − 5 = 835.
             s.PreMainHeight = 200;
             s.MovSubWidth = 400;
         }),
         std::nullopt,
         true,
         {-3, -3, 1926, 1046},
         P::SubClearPnl,
         {1515, 835}},
        {"a stored question strip beside",
         "2111101",
         {},
         stored([](StoredSizes& s) { s.MovMainHeight = 300; }),
         std::nullopt,
         true,
         {-3, -3, 1926, 1046},
         P::MainPnl,
         {1920, 300}},
        // Folded beside: filler 1920 − 5 − 300 − 6 = 1609.
        {"folded beside at the sample width before folding",
         "2111001",
         {"2111101"},
         stored([](StoredSizes& s) { s.PreSubWidth = 300; }),
         std::nullopt,
         true,
         {0, 0, 1920, 1040},
         P::SubClearPnl,
         {1609, 1014}},
        {"folded stacked at the sample height before folding",
         "2112001",
         {},
         stored([](StoredSizes& s) { s.PreSubHeight = 200; }),
         std::nullopt,
         true,
         {-3, 811, 1926, 232},
         P::SubPnl,
         {1920, 200}},
        // Left dock.
        {"left preview",
         "1110011",
         {},
         stored([](StoredSizes& s) {
             // 500 is the width of the whole window, so MainPnl gets 500 − 6 = 494, while 400 is
             // the height of the question pane itself.
             s.PreFormWidth = 500;
             s.PreMainHeight = 400;
         }),
         std::nullopt,
         true,
         {-3, -3, 500, 1046},
         P::MainPnl,
         {494, 400}},
        // HalfH(b) = (1046 − 92 − 5 − 3) ÷ 2 + 95 = 568.
        {"the stored left width to return to",
         "1110101",
         {},
         stored([](StoredSizes& s) { s.MovMainWidth = 500; }),
         std::nullopt,
         true,
         {-3, -3, 500, 1046},
         P::MainPnl,
         {494, 568}},
        // Filler 1046 − 300 − 5 − 6 = 735.
        {"a left stacked preview",
         "1112011",
         {},
         stored([](StoredSizes& s) {
             // The filler's width is the rest beside the question column and the splitter: 1920 −
             // 500 − 5 = 1415.
             s.PreMainWidth = 500;
             s.MovSubHeight = 300;
         }),
         std::nullopt,
         true,
         {-3, -3, 1926, 1046},
         P::SubClearPnl,
         {1415, 735}},
        // 1836 < 1600 + 5 + 365: the column shrinks to 1836 − 365 − 5.
        {"a stored column too wide to go beside",
         "1111101",
         {},
         stored([](StoredSizes& s) { s.MovMainWidth = 1600; }),
         std::nullopt,
         true,
         {-3, -3, 1836, 1046},
         P::MainPnl,
         {1466, 1040}},
        {"a preview beside on the left",
         "1111011",
         {},
         stored([](StoredSizes& s) {
             // The window is 400 + 5 + 300 = 705 wide. The borders are not added on top, so they
             // come out of that total while the question column keeps its 400.
             s.PreMainWidth = 400;
             s.MovSubWidth = 300;
         }),
         std::nullopt,
         true,
         {-3, -3, 705, 1046},
         P::MainPnl,
         {400, 1040}},
        {"folded beside on the left",
         "1111001",
         {},
         stored([](StoredSizes& s) { s.PreSubWidth = 300; }),
         std::nullopt,
         true,
         {-3, -3, 332, 1046},
         P::SubPnl,
         {300, 1040}},
        // Folded stacked on the left (b = 0): filler 1040 − 300 − 5 − 6 = 729.
        {"folded stacked on the left",
         "1112001",
         {"1112101"},
         stored([](StoredSizes& s) { s.PreSubHeight = 300; }),
         std::nullopt,
         true,
         {0, 0, 1920, 1040},
         P::SubClearPnl,
         {1894, 729}},
        // Overlapping: the bottom preview is not lifted by the border: top 1040 − 300.
        {"overlapping preview",
         "2110012",
         {},
         stored([](StoredSizes& s) {
             // The same heights as the side-by-side preview give a top of 740 here against 743
             // there.
             s.PreFormHeight = 300;
             s.PreMainWidth = 700;
         }),
         std::nullopt,
         true,
         {-3, 740, 1926, 300},
         P::MainPnl,
         {700, 294}},
        {"overlapping layout",
         "2110102",
         {},
         none,
         layout([](LayoutFileSizes& l) {
             // Overlapping, all four window values of the layout are used as they are, unlike the
             // docked side-by-side rows, which hold left and width. The pane height is 400 − 6 =
             // 394.
             l.SelfLeft = 100;
             l.SelfTop = 200;
             l.SelfWidth = 1200;
             l.SelfHeight = 400;
             l.MainWidth = 500;
         }),
         true,
         {100, 200, 1200, 400},
         P::MainPnl,
         {500, 394}},
        // Width 365 − 6; HalfH(W) = (1046 − 92 − 5 − 3) ÷ 2 + 92 + 5 = 570.
        {"overlapping left preview with nothing stored",
         "1110012",
         {},
         none,
         std::nullopt,
         true,
         {-3, -3, 359, 1046},
         P::MainPnl,
         {353, 570}},
        {"overlapping left layout",
         "1110102",
         {},
         none,
         layout([](LayoutFileSizes& l) {
             // On the left it is MainHeight that divides the panes, so 300 is the question pane's
             // height and its width follows from the window: 400 − 6 = 394.
             l.SelfLeft = 100;
             l.SelfTop = 200;
             l.SelfWidth = 400;
             l.SelfHeight = 800;
             l.MainHeight = 300;
         }),
         true,
         {100, 200, 400, 800},
         P::MainPnl,
         {394, 300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Arrangement current = DesignArrangement(MetricsForDpi(96));
        // The earlier states run without the row's stored sizes or layout; those reach only the
        // last arrangement.
        for (const char* code : row.before)
            current = ArrangeWindows(Input(St(code)), current);
        ArrangeInput input = Input(St(row.state), kWorkArea, row.stored);
        // Set to false, the stored height is passed over: with 400 stored the window stays at the
        // 256 of the state before it. The same store with true gives 400.
        input.ApplySizes = row.applySizes;
        if (row.layout) {
            input.ReadLayout = true;
            input.Layout = *row.layout;
        }
        const Arrangement a = ArrangeWindows(input, current);
        EXPECT_EQ(a.FormBounds, row.form);
        // Only the size is compared, because Bounds is read directly here and not turned into
        // window coordinates by FormRect.
        EXPECT_EQ(a.Panels[row.panel].Bounds.size(), row.size);
    }
}

// The border is 3 at 96 DPI and scales with rounding: 3 · 120 ÷ 96 = 3.75 gives 4. Opening the
// window or showing a preview keeps it.
TEST(ArrangeWindows, BorderWidth) {
    struct Row {
        const char* state;
        int dpi;
        int border;
    };
    // Folding removes the border in the overlapping rows. Side by side, two folded forms keep it:
    // left with the sample beside ("1111001") and bottom with the sample above ("2112001"). An
    // unknown last character keeps it too, so the code must test for the exact values and not
    // treat everything else as overlapping.
    const Row rows[] = {
        {"2110101", 96, 3},
        {"2110101", 120, 4},
        {"2110011", 96, 3},
        // A fixed flag that is neither "1" nor "0" keeps the border.
        {"2110x01", 96, 3},
        {"2110002", 96, 0},
        {"1111002", 96, 0},
        {"1111001", 96, 3},
        {"2112001", 96, 3},
        {"1112001", 96, 0},
        {"2111001", 96, 0},
        {"1110001", 96, 0},
        {"111100x", 96, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        ArrangeInput input = Input(St(row.state));
        // The input and the starting arrangement have to use the same metrics; otherwise sizes of
        // two DPIs would be mixed.
        input.Metrics = MetricsForDpi(row.dpi);
        EXPECT_EQ(ArrangeWindows(input, DesignArrangement(input.Metrics)).BorderWidth, row.border);
    }
}

TEST(ArrangeWindows, StateIcons) {
    struct Row {
        const char* state;
        StateIcons icons;
    };
    // The last two rows differ in the sample's collapsed flag and its placement but expect the
    // same icons, so neither matters once the sample has its own window. The three flags at the
    // end are the reverse of those in the docked rows.
    const Row rows[] = {
        {"1110101", {u"13"_s, u"03"_s, u"04"_s, u"24"_s, false, true, true}},
        {"2220001", {u"10"_s, u"05"_s, u"06"_s, u"24"_s, false, true, true}},
        {"1210011", {u"12"_s, u"05"_s, u"04"_s, u"24"_s, false, true, true}},
        {"2111102", {u"11"_s, u"03"_s, u"09"_s, u"23"_s, true, false, false}},
        {"2123102", {u"11"_s, u"03"_s, u"09"_s, u"23"_s, true, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        const Arrangement a =
            ArrangeWindows(Input(St(row.state)), DesignArrangement(MetricsForDpi(96)));
        EXPECT_EQ(a.Icons, row.icons);
        // The dock edge of the state must be carried into the result unchanged.
        EXPECT_EQ(a.PositionKbn, St(row.state).Position);
    }
}

TEST(ArrangeWindows, CaptionsAndIconsOfEachLook) {
    // Captions measure 300 × 16 (title), 34 × 17 (問題) and 100 × 17 (sample); icons are 20.
    {
        SCOPED_TRACE("bottom, both open: icons right-aligned, PrintImg 8 from the end");
        const LookPlaces p = ArrangedThrough({"2110101"}).Places;
        // The header is 365 wide, so the icon starts at 365 − 8 − 20 = 337.
        EXPECT_EQ(p.PrintImg, QRect(337, 3, 20, 20));
        // A caption is given by its position, a size that is set only in the folded looks below,
        // and a flag that is true for vertical text.
        EXPECT_EQ(p.TitleLbl, (CaptionPlace{{12, 2}, std::nullopt, false}));
        EXPECT_EQ(p.MondaiTitleLbl, (CaptionPlace{{9, 4}, std::nullopt, false}));
        EXPECT_EQ(p.ToiMimMaxImg, QRect(753, 3, 20, 20));
        EXPECT_EQ(p.ShiagariMimMaxImg, QRect(737, 3, 20, 20));
        // Icons in a row step back by 25 pixels, 20 for the icon and 5 for the gap: 737, 712, 687.
        // Changing the place of the first one shifts the others.
        EXPECT_EQ(p.YokoImg, QRect(712, 3, 20, 20));
        EXPECT_EQ(p.TateImg, QRect(687, 3, 20, 20));
        // An empty rectangle means the button has no place in this look. The detach button is
        // placed when overlapping, where TateImg is the empty one.
        EXPECT_EQ(p.ShiagariOutBtn, QRect());
    }
    {
        SCOPED_TRACE("left, both open: PrintImg 5 from the end");
        const LookPlaces p = ArrangedThrough({"1110101"}, kOffsetWorkArea).Places;
        // The left header is 359 wide inside the borders: 359 − 5 − 20 = 334.
        EXPECT_EQ(p.PrintImg, QRect(334, 3, 20, 20));
        EXPECT_EQ(p.ToiMimMaxImg, QRect(327, 3, 20, 20));
        EXPECT_EQ(p.ShiagariMimMaxImg, QRect(327, 3, 20, 20));
    }
    {
        SCOPED_TRACE("overlapping: the detach button beside the dock button");
        const LookPlaces p = ArrangedThrough({"2110102"}).Places;
        // The sample title is 765 wide here, so the icon sits at 765 − 5 − 20 = 740, and the
        // detach button one step of 25 before it.
        EXPECT_EQ(p.ShiagariMimMaxImg, QRect(740, 3, 20, 20));
        EXPECT_EQ(p.ShiagariOutBtn, QRect(715, 3, 20, 20));
        EXPECT_EQ(p.TateImg, QRect());
    }
    {
        SCOPED_TRACE("both side strips: vertical captions, icons stacked from the top");
        const Arrangement a = ArrangedThrough({"2220101"});
        EXPECT_EQ(a.Looks.Mondai, PaneLook::SideStrip);
        EXPECT_EQ(a.Looks.Shiagari, PaneLook::SideStrip);
        // Strips 243 high: 243 − 34 − 9 and 243 − 100 − 9.
        EXPECT_EQ(a.Places.MondaiTitleLbl, (CaptionPlace{{4, 200}, std::nullopt, true}));
        EXPECT_EQ(a.Places.ToiMimMaxImg, QRect(3, 5, 20, 20));
        EXPECT_EQ(a.Places.ShiagariTitleLbl, (CaptionPlace{{4, 134}, std::nullopt, true}));
        // In a strip the icons go down instead of across, with the same step of 25: 5, 30 and 55.
        EXPECT_EQ(a.Places.ShiagariMimMaxImg, QRect(3, 5, 20, 20));
        EXPECT_EQ(a.Places.YokoImg, QRect(3, 30, 20, 20));
        EXPECT_EQ(a.Places.TateImg, QRect(3, 55, 20, 20));
    }
    {
        SCOPED_TRACE("a 31-pixel side strip centres its icon: (31 − 20) ÷ 2 = 5.5 → 6");
        const Arrangement a = ArrangedThrough({"2212101"});
        EXPECT_EQ(a.Places.ToiMimMaxImg, QRect(6, 5, 20, 20));
    }
    {
        SCOPED_TRACE("folded along the bottom");
        const Arrangement a = ArrangedThrough({"2110001"});
        EXPECT_EQ(a.Looks.Header, HeaderLook::FoldedHorizontal);
        EXPECT_EQ(a.Places.PrintImg, QRect(4, 3, 20, 20));
        // Folded, the caption gets a fixed size that reaches to the end of the strip: 1920 − 30 =
        // 1890.
        EXPECT_EQ(a.Places.TitleLbl, (CaptionPlace{{30, 4}, QSize(1890, 16), false}));
    }
    {
        SCOPED_TRACE("folded along the left edge");
        const Arrangement a = ArrangedThrough({"1110001"}, kOffsetWorkArea);
        EXPECT_EQ(a.Looks.Header, HeaderLook::FoldedVertical);
        EXPECT_EQ(a.Places.PrintImg, QRect(3, 4, 20, 20));
        // The same along the height: 1000 − 25 = 975, with the text height of 16 as the width.
        EXPECT_EQ(a.Places.TitleLbl, (CaptionPlace{{4, 25}, QSize(16, 975), true}));
    }
}

TEST(WindowRegion, TheTwoLShapesLeaveTheOfficeWindowVisible) {
    {
        // The question strip's top at 3 + 1040 − 250 from the window's corner, the splitter 5
        // above it: the Office window (1040 − 250 − 5 high) ends at the cut.
        SCOPED_TRACE("bottom dock, sample beside: cut above 793 − 5, right of 359 + 5 + 3");
        const Arrangement a = ArrangedThrough({"2111101"});
        // The points run down the left side, along the bottom, up the right side to the cut and
        // then around the inner corner. They are measured from the window's corner, so the outer
        // edges lie at 3 + 1926 = 1929 and 3 + 1040 = 1043. The missing top right part is where
        // the Office window shows. The comparison is of lists, so the starting point and direction
        // matter as well.
        EXPECT_EQ(a.Region,
                  (std::vector<QPoint>{
                      {3, 3}, {3, 1043}, {1929, 1043}, {1929, 788}, {367, 788}, {367, 3}}));
    }
    {
        SCOPED_TRACE("left dock, sample below: cut above 3 + 641, right of 362 + 5 + 3");
        const Arrangement a = ArrangedThrough({"1112101"}, kOffsetWorkArea);
        EXPECT_EQ(a.Region,
                  (std::vector<QPoint>{
                      {3, 3}, {3, 1003}, {1869, 1003}, {1869, 644}, {370, 644}, {370, 3}}));
    }
    {
        SCOPED_TRACE("folded left stack, b = 0");
        const Arrangement a = ArrangedThrough({"1112101", "1112001"});
        // Here the column is the folded strip and the splitter, 26 + 5 = 31, and the cut lies at
        // 1040 − 365 = 675. Without a border the outline starts at 0.
        EXPECT_EQ(a.Region, (std::vector<QPoint>{
                                {0, 0}, {0, 1040}, {1920, 1040}, {1920, 675}, {31, 675}, {31, 0}}));
    }
    // These windows are plain rectangles, so they must yield no points. "2111102" and "1112102"
    // belong here although their side-by-side forms are the L-shapes above: overlapping, the
    // sample is in its own window and leaves no corner to cut out.
    for (const char* code :
         {"2110101", "1110101", "1111101", "2112101", "1111102", "2111102", "1112102", "2113101"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(ArrangedThrough({code}).Region.empty());
    }
}

TEST(ArrangeWindows, SeparateSampleWindow) {
    struct Row {
        const char* name;
        const char* state;
        int storedLeft;
        bool readLayout;
        SeparateWindowPlacement separate;
    };
    // The flag says whether the separate window is shown, which takes overlapping mode and a
    // placement other than docked. Bounds are a second matter: empty bounds leave the window where
    // it is. The layout row shows that the two are independent, as it sets bounds for a hidden
    // window.
    const Row rows[] = {
        // Centred 365 × 365 at (778, 338), each size + 10.
        {"detached at the stored bounds", "2113102", 778, false, {true, QRect(778, 338, 375, 375)}},
        {"no stored left: it stays where it is", "2113102", kNoSeparateLeft, false, {true, {}}},
        {"beside: the window places itself", "2111102", 778, false, {true, {}}},
        {"a layout gives it its bounds, shown or not",
         "2110102",
         kNoSeparateLeft,
         true,
         {false, QRect(50, 60, 400, 300)}},
        {"folded along the bottom: untouched", "2113002", 778, false, {true, {}}},
        {"folded on the left: placed", "1113002", 778, false, {true, QRect(778, 338, 375, 375)}},
        {"side by side: hidden", "2111101", 778, false, {false, {}}},
        {"docked: hidden", "1110102", 778, false, {false, {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StoredSizes stored = NothingStored();
        // Only the left varies between the rows; top, width and height are stored each time. A
        // left of kNoSeparateLeft is therefore enough to make the other three count for nothing.
        stored.SepSubLeft = row.storedLeft;
        stored.SepSubTop = 338;
        stored.SepSubWidth = 365;
        stored.SepSubHeight = 365;
        ArrangeInput input = Input(St(row.state), kWorkArea, stored);
        // The layout fields below are filled for every row and may be used only where this is
        // true. They are taken without the extra 10: 400 × 300 stays 400 × 300, while a stored 365
        // becomes 375.
        input.ReadLayout = row.readLayout;
        input.Layout.SubLeft = 50;
        input.Layout.SubTop = 60;
        input.Layout.SubWidth = 400;
        input.Layout.SubHeight = 300;
        EXPECT_EQ(ArrangeWindows(input, DesignArrangement(input.Metrics)).Separate, row.separate);
    }
}

// What one arrangement leaves behind must not spoil the next.
TEST(ArrangeWindowsSequence, LeftoversOfEarlierArrangements) {
    {
        SCOPED_TRACE("both side strips, then both panes open again: the sample pane is wide");
        // The first state narrows the sample title to a 26-pixel strip, so the last one must set
        // its width anew and not rely on what it finds.
        const Arrangement a = ArrangedThrough({"2220102", "2120102", "2110102"});
        EXPECT_EQ(FormRect(a.Panels, P::ShiagariPnl), QRect(1156, 5, 765, 246));
    }
    {
        SCOPED_TRACE("a separate sample with the question collapsed, docked back");
        const Arrangement a = ArrangedThrough({"2211102", "2210102"});
        EXPECT_FALSE(a.Panels[P::MainClearPnl].Visible);
        // The frame was 33 wide while the sample was separate and must return to 31, which gives
        // the 365 + 31 = 396 of the docked table.
        EXPECT_EQ(FormRect(a.Panels, P::MondaiWakuPnl), QRect(368, 3, 31, 250));
    }
    {
        SCOPED_TRACE("the splitter of the L-shape is gone when docked back overlapping");
        const Arrangement a = ArrangedThrough({"1112101", "1112102", "1110102"});
        EXPECT_FALSE(a.Panels[P::SubSlr].Visible);
        // The question pane is 568 high, so the sample starts at 3 + 568 + 5 = 576 and gets the
        // rest, 1040 − 568 − 5 = 467. Leftover sizes from the L-shape or its splitter would show
        // as a smaller height.
        EXPECT_EQ(FormRect(a.Panels, P::ShiagariWakuPnl), QRect(3, 576, 359, 467));
    }
    {
        SCOPED_TRACE("folded docked, then beside: the sample column comes into view");
        const Arrangement a = ArrangedThrough({"2110001", "2111001"});
        // Folding while docked hides the whole SubPnl, so the beside arrangement has to switch it
        // on itself.
        EXPECT_TRUE(a.Panels[P::SubPnl].Visible);
    }
    {
        SCOPED_TRACE("folded and open again: the time display fills the header");
        const Arrangement a = ArrangedThrough({"2110101", "2110001", "2110101"});
        EXPECT_TRUE(a.Panels[P::MidashiPnl].Visible);
        // Folding hides this panel. Afterwards it must again fill the header below the title row:
        // top 3 + 26 = 29, height 250 − 26 = 224.
        EXPECT_EQ(FormRect(a.Panels, P::MidashiPnl), QRect(3, 29, 365, 224));
    }
}

// Stands for a user dragging the splitters: ResizePanel changes the arrangement in place, without
// ArrangeWindows, and the region must then be computed anew from the current panels and not taken
// from a.Region.
TEST(WindowRegion, FollowsALiveSplitterDragInTheLShape) {
    Arrangement a = ArrangedThrough({"1112101"}, kOffsetWorkArea);
    // An empty optional leaves that dimension alone, so only the width changes. The neighbours
    // follow: SubPnl starts at 3 + 500 + 5 = 508 and is 1860 − 500 − 5 = 1355 wide.
    ResizePanel(a, P::MainPnl, 500, std::nullopt, MetricsForDpi(96));
    EXPECT_EQ(FormRect(a.Panels, P::SubPnl), QRect(508, 3, 1355, 1000));
    // The cut moves to 500 + 5 + 3.
    EXPECT_EQ(
        WindowRegion(St("1112101"), a, MetricsForDpi(96)),
        (std::vector<QPoint>{{3, 3}, {3, 1003}, {1869, 1003}, {1869, 644}, {508, 644}, {508, 3}}));
    ResizePanel(a, P::SubClearPnl, std::nullopt, 300, MetricsForDpi(96));
    // Point 3 is the right end of the cut, which follows the filler's new height: 3 + 300 = 303.
    EXPECT_EQ(WindowRegion(St("1112101"), a, MetricsForDpi(96))[3], QPoint(1869, 303));
}

TEST(ArrangeWindows, PlacementInputsForTheOfficeWindow) {
    const Arrangement a = ArrangedThrough({"2111101"});
    // PlacementInputs copies out of the arrangement what placing the Office window needs. The
    // values must match the "sample beside" row of the bottom table: the filler of 1556 × 785
    // starts at (367, 3) and is the very area that the window region cuts away, as 3 + 785 = 788.
    const OfficePlacementInputs in = PlacementInputs(a);
    EXPECT_EQ(in.FormBounds, QRect(-3, -3, 1926, 1046));
    EXPECT_EQ(in.BorderWidth, 3);
    EXPECT_EQ(in.MainPnl, QSize(1920, 250));
    EXPECT_EQ(in.ShiagariWakuPnlWidth, 359);
    EXPECT_EQ(in.SubSlrWidth, 5);
    EXPECT_EQ(in.SubClearPnl, QSize(1556, 785));
}

}  // namespace
}  // namespace kd
