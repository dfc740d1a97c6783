/*
 * Feeds one user action at a time, with a chosen window state, to ArrangementActionEffect and
 * compares the log line and the ordered list of steps it returns. Each table row goes through
 * Check, which builds the context, starts from the same CurrentWindow and turns the effect's steps
 * into text with Describe, so the expectations cover what the handler asks for and in which order.
 * The pixel values in the rows follow from that one window, so a change to its numbers changes
 * expectations in several tables. The last test works differently: it arranges a window from its
 * design and checks the rectangle PreviewHotArea returns.
 */
#include "practical/arrangement/arrangement_controls.h"

#include "arrangement_fixture.h"
#include "step_description.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using namespace test;
using A = ArrangementAction;

// The window as the handlers read it: 1926 × 256 with b = 3, MainPnl 1148 × 250, SubPnl
// 767 × 250, the sample frame 760 × 245, the sample pane 750 × 240.
Arrangement CurrentWindow() {
    // The numbers fit together: 3 + 1148 + 5 = 1156 is where SubPnl starts, and 1156 + 767 + 3 =
    // 1926 is the window's width. The sample frame is slightly smaller than SubPnl (760 against
    // 767, 245 against 250), so a row shows which of the two a handler measured.
    return WindowOf({-3, 787, 1926, 256}, 3,
                    {{Panel::MainPnl, {3, 3, 1148, 250}},
                     {Panel::SubPnl, {1156, 3, 767, 250}},
                     {Panel::ShiagariWakuPnl, {0, 0, 760, 245}},
                     {Panel::ShiagariPnl, {5, 5, 750, 240}}});
}

// The four pre-fold pane sizes being cleared, in the order the handlers emit them. Rows that clear
// only some of them spell their steps out instead.
const std::vector<std::string> kClearPanes = {"clear 格納前メイン横幅", "clear 格納前メイン縦幅",
                                              "clear 格納前サブ横幅", "clear 格納前サブ縦幅"};
// The question's size comes from MainPnl, but the sample's comes from the frame ShiagariWakuPnl
// (760 × 245), not from SubPnl (767 × 250). The fold rows expect these only when both panes are
// open and the sample is not in the separate window.
const std::vector<std::string> kPaneSizes = {"格納前メイン横幅=1148", "格納前メイン縦幅=250",
                                             "格納前サブ横幅=760", "格納前サブ縦幅=245"};

// Appends the parts in the order given, so a row can mix shared step lists with its own steps. The
// order matters, because Check compares the whole sequence.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Rows are filled by position and may stop early, leaving the remaining fields at their defaults.
// To set a late field a row must write out all the ones before it, which is why some rows end in a
// run of true, false and {}. Put a new field at the end, or existing rows will shift their values
// into the wrong fields.
struct Row {
    const char* name;
    A action;
    // Seven characters in the key order that St splits into separate fields, such as "2110101".
    const char* state;
    const char* log = "";
    // The complete expected sequence; an empty list means the action must produce no steps at all.
    std::vector<std::string> steps;
    StoredSizes stored = NothingStored();
    // Set independently of the state's seventh character. Several overlapping rows (seventh
    // character 2) keep the default true, while the title presses on an overlapping window set it
    // to false.
    bool windowAutoFlg = true;
    bool timerActive = false;
    bool resizing = false;
    // In screen coordinates, like the window's bounds.
    QPoint pointer = {};
    QRect workArea = kWorkArea;
    const char* displayMethod = "";
    bool sizeReadFlg = false;
    const char* layoutConditions = "2111102";
};

// Builds everything afresh for each row, so no row depends on the one before it.
void Check(const Row& row) {
    // All rows fail on the same two expectations below, so the row's name in the trace is what
    // tells them apart.
    SCOPED_TRACE(row.name);
    ControlContext context;
    context.State = St(row.state);
    context.Stored = row.stored;
    // The expected pixel values hold at 96 DPI only.
    context.Metrics = MetricsForDpi(96);
    context.WorkArea = row.workArea;
    context.PreviewTimerActive = row.timerActive;
    context.ResizeFlg = row.resizing;
    context.Pointer = row.pointer;
    context.DisplayMethod = QString::fromUtf8(row.displayMethod);
    context.SizeReadFlg = row.sizeReadFlg;
    // What the load action restores. The default "2111102" reappears digit by digit in the load
    // row: 位置=2, three ones, 全体表示フラグ=1, プレビュー表示フラグ=0, ウィンドウを並べて配置=2.
    context.LayoutConditions = St(row.layoutConditions);
    Arrangement current = CurrentWindow();
    // WindowOf has set this to true, so the row's value must be written after the window is built.
    current.WindowAutoFlg = row.windowAutoFlg;
    const ControlEffect effect = ArrangementActionEffect(row.action, context, current);
    EXPECT_EQ(effect.LogLine.toStdString(), row.log);
    // Compares length, content and order, so an extra, missing or swapped step fails the row.
    // Being an EXPECT, it lets the remaining rows run.
    EXPECT_EQ(Describe(effect.Steps), row.steps);
}

// Starts from NothingStored so that SepSubLeft keeps its kNoSeparateLeft marker; only the pre-fold
// question size differs.
StoredSizes PreMain(int width, int height) {
    StoredSizes s = NothingStored();
    s.PreMainWidth = width;
    s.PreMainHeight = height;
    return s;
}

TEST(ArrangementControls, RecommendedArrangementAndPanes) {
    // In arrange(x,y) the second value tells whether sizes are applied. Collapsing the question
    // expects true side by side (seventh character 1) but false when overlapping (2). The sample's
    // toggles wrap the arrange step in save and restore of MovWBScY, while the question's toggles
    // do not.
    const Row rows[] = {
        {"left, from a bottom preview",
         A::LeftIconImgClick,
         "2120011",
         "KDMainZ：ウィンドウの推奨配置（左）アイコンをクリック",
         {"位置=1", "clear 移動後メイン横幅", "clear 移動後メイン縦幅", "プレビュー表示フラグ=0",
          "全体表示フラグ=1", "arrange(false,true)", "place office"}},
        {"bottom",
         A::BottomIconImgClick,
         "1110101",
         "KDMainZ：ウィンドウの推奨配置（下）アイコンをクリック",
         {"位置=2", "clear 移動後メイン横幅", "clear 移動後メイン縦幅", "プレビュー表示フラグ=0",
          "全体表示フラグ=1", "arrange(false,true)", "place office"}},
        {"question collapsed, sample docked: the window size",
         A::ToiMimMaxImgClick,
         "2110101",
         "KDMainZ：問題最小化アイコンをクリック",
         {"問題状況=2", "移動後メイン横幅=1926", "移動後メイン縦幅=256", "arrange(false,true)"}},
        {"question opened, sample beside: the question column's size",
         A::ToiMimMaxImgClick,
         "2211101",
         "KDMainZ：問題最大化アイコンをクリック",
         {"問題状況=1", "移動後メイン横幅=1148", "移動後メイン縦幅=250", "arrange(false,true)"}},
        {"question collapsed overlapping: no sizes applied",
         A::ToiMimMaxImgClick,
         "2111102",
         "KDMainZ：問題最小化アイコンをクリック",
         {"問題状況=2", "移動後メイン横幅=1926", "移動後メイン縦幅=256", "arrange(false,false)"}},
        // 1148 + 2·3 + 5 − 3 = 1156; the pre-fold question size becomes the window's.
        {"sample docked back from beside", A::ShiagariMimMaxImgClick, "2111101",
         "KDMainZ：図・仕上り見本格納アイコンをクリック",
         Join({{"仕上り見本縦横=0", "格納前フォーム横幅=400", "格納前フォーム縦幅=0"},
               kClearPanes,
               {"移動後メイン横幅=1156", "移動後メイン縦幅=250", "save MovWBScY",
                "arrange(false,true)", "restore MovWBScY", "place office"}}),
         PreMain(400, 0)},
        {"sample docked back from the separate window", A::ShiagariMimMaxImgClick, "2113102",
         "KDMainZ：図・仕上り見本格納アイコンをクリック",
         Join({{"仕上り見本縦横=0", "格納前フォーム横幅=0", "格納前フォーム縦幅=0"},
               kClearPanes,
               {"移動後メイン横幅=1926", "移動後メイン縦幅=256", "save MovWBScY",
                "arrange(false,true)", "restore MovWBScY", "place office"}})},
        {"docked sample collapsed overlapping: no sizes applied",
         A::ShiagariMimMaxImgClick,
         "2110102",
         "KDMainZ：図・仕上り見本最小化アイコンをクリック",
         {"仕上り見本状況=2", "移動後メイン横幅=1926", "移動後メイン縦幅=256", "save MovWBScY",
          "arrange(false,false)", "restore MovWBScY", "place office"}},
        {"docked sample opened",
         A::ShiagariMimMaxImgClick,
         "2120101",
         "KDMainZ：図・仕上り見本最大化アイコンをクリック",
         {"仕上り見本状況=1", "移動後メイン横幅=1926", "移動後メイン縦幅=256", "save MovWBScY",
          "arrange(false,true)", "restore MovWBScY", "place office"}},
    };
    for (const Row& row : rows)
        Check(row);
}

TEST(ArrangementControls, SamplePlacements) {
    // The four 分離時サブ values are set before the arrange step and cleared after it, so they serve
    // that one arrangement. The 1918 × 1038 work area tells rounding to even from rounding up:
    // 776.5 gives 776 or 777, whereas 1920 would give 777.5 and 778 both ways. With the offset
    // work area the left is 555, not 60 + 555 = 615. In the folded bottom row 格納前メイン縦幅 has no
    // step, so clearing it there would fail.
    const Row rows[] = {
        // 1926 + 3 − 2·3 − 5 = 1918.
        {"beside, from docked and fixed", A::TateImgClick, "2110101",
         "KDMainZ：図・仕上り見本縦表示アイコンをクリック",
         Join({{"移動後メイン横幅=1918", "移動後メイン縦幅=256"},
               kClearPanes,
               {"save MovWBScY", "仕上り見本縦横=1", "arrange(false,true)", "restore MovWBScY",
                "place office", "SetSelfPosition"}})},
        {"above/below during a left preview",
         A::YokoImgClick,
         "1111011",
         "KDMainZ：図・仕上り見本横表示アイコンをクリック",
         {"移動後メイン横幅=1148", "移動後メイン縦幅=250", "clear 格納前メイン縦幅",
          "clear 格納前サブ横幅", "clear 格納前サブ縦幅", "格納前メイン横幅=1148", "save MovWBScY",
          "仕上り見本縦横=2", "arrange(false,true)", "restore MovWBScY", "place office",
          "SetSelfPosition"}},
        {"above/below while folded at the bottom",
         A::YokoImgClick,
         "2110001",
         "KDMainZ：図・仕上り見本横表示アイコンをクリック",
         {"移動後メイン横幅=1918", "移動後メイン縦幅=256", "clear 格納前メイン横幅",
          "clear 格納前サブ横幅", "clear 格納前サブ縦幅", "save MovWBScY", "仕上り見本縦横=2",
          "arrange(false,true)", "restore MovWBScY", "place office", "SetSelfPosition"}},
        // The collapsed sample leaves at 365 × 365 centred in 1918 × 1038: 776.5 → 776 and
        // 336.5 → 336 (halves to even). The log line is the beside button's.
        {"detached while collapsed",
         A::ShiagariOutBtnClick,
         "2120102",
         "KDMainZ：図・仕上り見本縦表示アイコンをクリック",
         Join({{"分離時サブ左=776", "分離時サブ上=336", "分離時サブ横幅=365", "分離時サブ縦幅=365"},
               kClearPanes,
               {"移動後メイン横幅=1926", "移動後メイン縦幅=256", "仕上り見本縦横=3",
                "arrange(false,true)", "clear 分離時サブ左", "clear 分離時サブ上",
                "clear 分離時サブ横幅", "clear 分離時サブ縦幅", "place office", "SetSelfPosition",
                "SetDrawZSImage"}}),
         NothingStored(),
         true,
         false,
         false,
         {},
         QRect(0, 0, 1918, 1038)},
        // An open sample leaves at its size, centred by the work area's size alone:
        // (1860 − 750) ÷ 2 and (1000 − 240) ÷ 2.
        {"detached while open",
         A::ShiagariOutBtnClick,
         "2111102",
         "KDMainZ：図・仕上り見本縦表示アイコンをクリック",
         Join({{"分離時サブ左=555", "分離時サブ上=380", "分離時サブ横幅=750", "分離時サブ縦幅=240"},
               kClearPanes,
               {"移動後メイン横幅=1926", "移動後メイン縦幅=256", "仕上り見本縦横=3",
                "arrange(false,true)", "clear 分離時サブ左", "clear 分離時サブ上",
                "clear 分離時サブ横幅", "clear 分離時サブ縦幅", "place office", "SetSelfPosition",
                "SetDrawZSImage"}}),
         NothingStored(),
         true,
         false,
         false,
         {},
         kOffsetWorkArea},
    };
    for (const Row& row : rows)
        Check(row);
}

TEST(ArrangementControls, FoldFixAndPreview) {
    // The fold button saves PreWBScY before anything else changes; the pointer entering the folded
    // title later expects the matching restore as its last step.
    const std::vector<std::string> foldStart = {"save PreWBScY", "プレビュー表示フラグ=0"};
    // The flag changes before the arrange step, so the arrangement is made for the folded state.
    const std::vector<std::string> foldEnd = {"全体表示フラグ=0", "arrange(false,true)",
                                              "place office"};
    // The outer window size from FormBounds, border included. It is recorded both when folding and
    // when a preview ends.
    const std::vector<std::string> formSize = {"格納前フォーム横幅=1926", "格納前フォーム縦幅=256"};
    // The fold rows differ in which panel supplies 移動後サブ: beside takes 767 from SubPnl on the left
    // but 760 from the frame at the bottom, stacked at the bottom takes SubPnl's height 250, and
    // the separate window takes the frame's height 245. The tick rows probe the window's top edge
    // at 787: y = 800 is on the window and restarts the timer, y = 786 is one pixel above and ends
    // the preview. During a splitter drag even a pointer far away at (100, 100) must change
    // nothing.
    const Row rows[] = {
        {"fold with both panes open", A::PrintImgClick, "2110101",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"clear 移動後サブ横幅", "clear 移動後サブ縦幅"},
               formSize,
               kClearPanes,
               kPaneSizes,
               foldEnd})},
        {"fold with the question collapsed: no pane sizes", A::PrintImgClick, "2210101",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"clear 移動後サブ横幅", "clear 移動後サブ縦幅"},
               formSize,
               kClearPanes,
               foldEnd})},
        {"fold with the sample in the separate window: no pane sizes", A::PrintImgClick, "1113102",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"clear 移動後サブ横幅", "移動後サブ縦幅=245"},
               formSize,
               kClearPanes,
               foldEnd})},
        {"fold, left, beside: the sample column's width", A::PrintImgClick, "1111101",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"移動後サブ横幅=767", "clear 移動後サブ縦幅"},
               formSize,
               kClearPanes,
               kPaneSizes,
               foldEnd})},
        {"fold, bottom, beside: the sample frame's width", A::PrintImgClick, "2111101",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"移動後サブ横幅=760", "clear 移動後サブ縦幅"},
               formSize,
               kClearPanes,
               kPaneSizes,
               foldEnd})},
        {"fold, bottom, stacked: the sample strip's height", A::PrintImgClick, "2112101",
         "KDMainZ：画面を折りたたむアイコンをクリック",
         Join({foldStart,
               {"clear 移動後サブ横幅", "移動後サブ縦幅=250"},
               formSize,
               kClearPanes,
               kPaneSizes,
               foldEnd})},
        {"fix",
         A::PrintImgClick,
         "2110001",
         "KDMainZ：画面を固定するアイコンをクリック",
         {"save PreWBScY", "プレビュー表示フラグ=0", "clear 移動後サブ横幅", "clear 移動後サブ縦幅",
          "全体表示フラグ=1", "arrange(false,false)", "place office"}},
        {"fix by clicking the title",
         A::MidashiTopPnlClick,
         "2110011",
         "",
         {"プレビュー表示フラグ=0", "clear 移動後サブ横幅", "clear 移動後サブ縦幅",
          "全体表示フラグ=1", "arrange(false,false)", "place office"}},
        {"a click on the title of a fixed window", A::MidashiTopPnlClick, "2110101", "", {}},
        {"pressing the title overlapping moves the window, then fixes it",
         A::TitleMouseDown,
         "2110002",
         "",
         {"system move", "プレビュー表示フラグ=0", "clear 移動後サブ横幅", "clear 移動後サブ縦幅",
          "全体表示フラグ=1", "arrange(false,false)", "place office"},
         NothingStored(),
         false},
        {"pressing the title of a fixed window overlapping",
         A::TitleMouseDown,
         "2110102",
         "",
         {"system move"},
         NothingStored(),
         false},
        {"pressing the title side by side", A::TitleMouseDown, "2110001", "", {}},
        {"the pointer enters the folded title",
         A::MidashiTopPnlMouseEnter,
         "2110001",
         "",
         {"プレビュー表示フラグ=1", "clear 移動後サブ横幅", "clear 移動後サブ縦幅",
          "arrange(false,true)", "start timer", "place office", "bring to front",
          "restore PreWBScY"}},
        {"the pointer enters while a preview runs",
         A::MidashiTopPnlMouseEnter,
         "2110011",
         "",
         {},
         NothingStored(),
         true,
         true},
        {"the pointer enters a fixed window", A::MidashiTopPnlMouseEnter, "2110101", "", {}},
        {"the tick during a splitter drag",
         A::PreviewTimerTimer,
         "2110011",
         "",
         {},
         NothingStored(),
         true,
         true,
         true,
         {100, 100}},
        {"the tick after the window was fixed",
         A::PreviewTimerTimer,
         "2110101",
         "",
         {"stop timer"},
         NothingStored(),
         true,
         true},
        {"the tick with the pointer on the window",
         A::PreviewTimerTimer,
         "2110011",
         "",
         {"stop timer", "start timer"},
         NothingStored(),
         true,
         true,
         false,
         {100, 800}},
        {"the tick with the pointer away",
         A::PreviewTimerTimer,
         "2110011",
         "",
         Join({{"stop timer", "save PreWBScY"},
               formSize,
               kClearPanes,
               kPaneSizes,
               {"プレビュー表示フラグ=0", "arrange(false,true)", "place office"}}),
         NothingStored(),
         true,
         true,
         false,
         {100, 786}},
    };
    for (const Row& row : rows)
        Check(row);
}

TEST(ArrangementControls, ModeSwitchLayoutAndSampleWindowReturn) {
    // The shared tail of the four mode switches. Here the office window is placed last, whereas
    // the detach rows place it before SetSelfPosition and SetDrawZSImage.
    const std::vector<std::string> arrangeAndPlace = {"arrange(false,true)", "SetSelfPosition",
                                                      "SetDrawZSImage", "place office"};
    // Docked sizes move by 3 in opposite directions: 1926 − 3 = 1923 to overlapping, 1926 + 3 =
    // 1929 to side by side. Beside, the question grows by 5 to overlapping (1148 + 5 = 1153), and
    // a stored 400 becomes 405 while a stored 0 stays 0. In the docked preview row the pre-fold
    // form size is the adjusted window size, 1929 × 259. Each switch sets WindowAutoFlg together
    // with the state's own value, and pairs side by side with DllMoveSizeStart and overlapping
    // with DllMoveSizeStop.
    const Row rows[] = {
        // Docked: the window size − 3.
        {"to overlapping", A::WindowImgClick, "2110101", "KDMainZ：重ねて配置アイコンをクリック",
         Join({{"WindowAutoFlg=false", "ウィンドウを並べて配置=2", "DllMoveSizeStop",
                "移動後メイン横幅=1923", "移動後メイン縦幅=253"},
               arrangeAndPlace})},
        // The separate window becomes the beside placement; MainPnl + 2·3 − 5.
        {"to side by side from the separate window", A::WindowImgClick, "2113102",
         "KDMainZ：並べて配置アイコンをクリック",
         Join({{"WindowAutoFlg=true", "ウィンドウを並べて配置=1", "仕上り見本縦横=1",
                "DllMoveSizeStart", "移動後メイン横幅=1149", "移動後メイン縦幅=251"},
               arrangeAndPlace})},
        // During a preview the non-zero pre-fold question size moves by W.
        {"to overlapping during a preview beside", A::WindowImgClick, "2111011",
         "KDMainZ：重ねて配置アイコンをクリック",
         Join({{"WindowAutoFlg=false", "ウィンドウを並べて配置=2", "DllMoveSizeStop",
                "移動後メイン横幅=1153", "移動後メイン縦幅=255", "格納前フォーム横幅=405",
                "格納前フォーム縦幅=0"},
               arrangeAndPlace}),
         PreMain(400, 0)},
        {"to side by side during a docked preview", A::WindowImgClick, "2110012",
         "KDMainZ：並べて配置アイコンをクリック",
         Join({{"WindowAutoFlg=true", "ウィンドウを並べて配置=1", "DllMoveSizeStart",
                "移動後メイン横幅=1929", "移動後メイン縦幅=259", "格納前フォーム横幅=1929",
                "格納前フォーム縦幅=259"},
               arrangeAndPlace})},
        {"save the layout",
         A::SaveImgClick,
         "2110101",
         "KDMainZ：ウィンドウ配置の保存アイコンをクリック",
         {"write layout.ini"}},
        {"load the layout",
         A::LoadImgClick,
         "1110101",
         "KDMainZ：ウィンドウ配置の読込アイコンをクリック",
         {"位置=2", "問題状況=1", "仕上り見本状況=1", "仕上り見本縦横=1", "全体表示フラグ=1",
          "プレビュー表示フラグ=0", "ウィンドウを並べて配置=2", "arrange(true,true)"}},
        {"load without a saved layout",
         A::LoadImgClick,
         "1110101",
         "KDMainZ：ウィンドウ配置の読込アイコンをクリック",
         {},
         NothingStored(),
         true,
         false,
         false,
         {},
         kWorkArea,
         "",
         false,
         ""},
        {"the separate window docked the sample back, fit to width",
         A::SetScreenAlignStart,
         "2110101",
         "",
         {"reselect lists", "arrange(false,true)", "reload image", "fit 17 20"},
         NothingStored(),
         true,
         false,
         false,
         {},
         kWorkArea,
         "WINDOW"},
        {"… fit to the window, sizes from the layout",
         A::SetScreenAlignStart,
         "2110101",
         "",
         {"reselect lists", "arrange(true,true)", "reload image", "fit 18 19"},
         NothingStored(),
         true,
         false,
         false,
         {},
         kWorkArea,
         "PAGE",
         true},
        {"… fixed zoom",
         A::SetScreenAlignStart,
         "2110101",
         "",
         {"reselect lists", "arrange(false,true)", "reload image", "fit 18 20"},
         NothingStored(),
         true,
         false,
         false,
         {},
         kWorkArea,
         "NONE"},
    };
    for (const Row& row : rows)
        Check(row);
}

TEST(PreviewHotArea, TheWindowOrItsQuestionPartOnTheScreen) {
    // Hides the outer Row inside this test, since the result here is a rectangle and Check does
    // not apply.
    struct Row {
        const char* name;
        const char* state;
        QRect workArea;
        // Expected result in screen coordinates: the window's position plus the panel's position
        // inside it.
        QRect area;
    };
    // The sample beside narrows the area only when the window is side by side: "2111101" expects
    // the question part, "2111102" the whole window with its border. For the bottom case the top
    // is −3 + 793 − 5 = 785 and the height 250 + 5 = 255, which ends exactly at the work area's
    // bottom, 1040.
    const Row rows[] = {
        {"docked: the whole window", "2110101", kWorkArea, {-3, 787, 1926, 256}},
        {"overlapping: the whole window", "2111102", kWorkArea, {-3, 787, 1926, 256}},
        // MainPnl (3, 3, 362, 1000) of the window at (57, 37), widened by W to the right.
        {"left, beside", "1111101", kOffsetWorkArea, {60, 40, 367, 1000}},
        {"left, sample below", "1112101", kOffsetWorkArea, {60, 40, 367, 1000}},
        // MainPnl (3, 793) of the window at (−3, −3), widened by W upwards.
        {"bottom, beside", "2111101", kWorkArea, {0, 785, 1920, 255}},
        // MainPnl (3, 362) of the window at (−3, 431), widened by W downwards.
        {"bottom, sample above", "2112101", kWorkArea, {0, 793, 1920, 255}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Uses a window laid out by ArrangeWindows from the design instead of CurrentWindow, so
        // these rows also depend on the arrangement rules and shift if those change.
        const Arrangement a = ArrangedThrough({row.state}, row.workArea);
        // The state passed here must be the one the window was arranged for, as it decides which
        // part counts. The 5 is the W of the row comments: 362 + 5 = 367.
        EXPECT_EQ(PreviewHotArea(St(row.state), a, 5), row.area);
    }
}

}  // namespace
}  // namespace kd
