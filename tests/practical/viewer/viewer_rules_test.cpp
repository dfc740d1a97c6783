/*
 * Checks the viewer's calculations on plain values, without creating a widget or touching a file:
 * zoom percentages, picture placement, scroll bars, labels, stored texts, wheel steps and log
 * lines. The geometry and label cases sit in tables whose rows name themselves through
 * SCOPED_TRACE, and EXPECT lets the remaining rows run after a mismatch. Most geometry cases
 * depend on kArea and kBar, so changing either constant means working out the expected numbers
 * again. Some inputs are run for both viewer copies because the copies differ in rounding, wheel
 * handling and log prefix.
 */
#include "practical/viewer/viewer_rules.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The system's vertical scroll bar on the exam PCs at 96 pixels per inch.
constexpr int kBar = 17;
// The separate window's picture area as designed: 359 × 314 less the title bar and the toolbar.
constexpr QSize kArea(359, 258);

TEST(ViewerZoomTest, PercentOfEachModeTruncatesToAWholePercent) {
    struct Row {
        const char* name;
        FitMode mode;
        QSize area;
        QSize picture;
        int zoom;
        int expected;
    };
    // Page mode takes the smaller ratio: 1000 × 500 gives 359 / 1000 = 35.9 % against 258 / 500 =
    // 51.6 %, hence 35. Window mode fits the width, but gives up the bar's 17 pixels once the
    // picture would reach the area's height: 500 × 1000 at 71.8 % would be 718 high, so (359 − 17)
    // / 500 = 68.4 % gives 68. Reaching the height exactly already counts, so 400 × 200 in its own
    // size drops to 383 / 400, or 95.
    const Row rows[] = {
        {"whole picture, wide: the width ratio", FitMode::Page, kArea, {1000, 500}, 100, 35},
        {"whole picture, tall: the height ratio", FitMode::Page, kArea, {500, 1000}, 100, 25},
        {"whole picture, small: enlarged", FitMode::Page, {400, 258}, {200, 100}, 100, 200},
        {"width, low picture", FitMode::Window, kArea, {1000, 500}, 100, 35},
        {"width, tall picture: room for the scroll bar",
         FitMode::Window,
         kArea,
         {500, 1000},
         100,
         68},
        {"width, exactly as high as the area", FitMode::Window, {400, 200}, {400, 200}, 100, 95},
        {"width, a pixel lower than the area", FitMode::Window, {400, 200}, {400, 199}, 100, 100},
        {"fixed zoom", FitMode::None, kArea, {1000, 500}, 150, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ZoomPercent(row.mode, row.area, row.picture, row.zoom, kBar), row.expected);
    }
}

TEST(ViewerZoomTest, PlacementCentresASmallerPictureAndTheCopiesRoundDifferently) {
    struct Row {
        const char* name;
        ViewerCopy copy;
        QSize picture;
        int percent;
        QPoint position;
        QSize size;
        QRectF drawing;
    };
    // Centring the exact 116.55 gives 121.225, hence 121, while centring the truncated 116 gives
    // 121.5, which goes to the even 122. A picture too large on one axis is pinned to 0 on both:
    // 800 × 500 at 50 % is 250 high and would otherwise sit at 4.
    const Row rows[] = {
        // 333 × 35 % = 116.55 wide, 70 high.
        {"smaller, separate: centred on the exact width",
         ViewerCopy::Detached,
         {333, 200},
         35,
         {121, 94},
         {116, 70},
         {0, 0, 116.55, 70}},
        {"smaller, embedded: centred on the truncated width",
         ViewerCopy::Embedded,
         {333, 200},
         35,
         {122, 94},
         {116, 70},
         {0, 0, 116, 70}},
        // 1027 × 35 % = 359.45 wide: a fraction wider than the area, 175 high.
        {"as wide as the area, separate: top left",
         ViewerCopy::Detached,
         {1027, 500},
         35,
         {0, 0},
         {359, 175},
         {0, 0, 359.45, 175}},
        {"as wide as the area, embedded: centred",
         ViewerCopy::Embedded,
         {1027, 500},
         35,
         {0, 42},
         {359, 175},
         {0, 0, 359, 175}},
        // (359 − 118) / 2 = 120.5, halves to even.
        {"centring halves to even",
         ViewerCopy::Embedded,
         {236, 100},
         50,
         {120, 104},
         {118, 50},
         {0, 0, 118, 50}},
        {"wider than the area: top left",
         ViewerCopy::Detached,
         {800, 500},
         50,
         {0, 0},
         {400, 250},
         {0, 0, 400, 250}},
        {"higher than the area: top left",
         ViewerCopy::Embedded,
         {400, 800},
         50,
         {0, 0},
         {200, 400},
         {0, 0, 200, 400}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PicturePlacement placement = PlacePicture(row.copy, kArea, row.picture, row.percent);
        EXPECT_EQ(placement.Position, row.position);
        EXPECT_EQ(placement.Size, row.size);
        // QRectF compares approximately, so a fractional width such as 116.55 may carry
        // floating-point error, whereas position and size are integers and must match exactly.
        EXPECT_EQ(placement.Drawing, row.drawing);
    }
}

TEST(ViewerZoomTest, ZoomButtonsStepByTenNeverBelowOne) {
    int percent = 15;
    // The steps build on each other, so their order matters: 15 falls to 5, the next Minus would
    // reach −5 and is held at 1, and Plus then gives 11 rather than returning to 15.
    const std::pair<ZoomButton, int> steps[] = {{ZoomButton::Minus, 5},
                                                {ZoomButton::Minus, 1},
                                                {ZoomButton::Minus, 1},
                                                {ZoomButton::Plus, 11},
                                                {ZoomButton::Standard, 100}};
    for (const auto& [button, expected] : steps) {
        percent = ZoomAfterStep(button, percent);
        EXPECT_EQ(percent, expected);
    }
    // Plus is not capped at 1000.
    EXPECT_EQ(ZoomAfterStep(ZoomButton::Plus, 1000), 1010);
    // A step goes on from what the candidate sees: the last fit while fitting.
    EXPECT_EQ(ZoomStepStart(FitMode::Window, 68, 150), 68);
    EXPECT_EQ(ZoomStepStart(FitMode::Page, 35, 150), 35);
    // With a fixed zoom the last fit of 35 is ignored and the step starts from 150.
    EXPECT_EQ(ZoomStepStart(FitMode::None, 35, 150), 150);
}

TEST(ViewerZoomTest, AfterAZoomStepTheMiddleOfTheViewStaysInTheMiddle) {
    struct Row {
        const char* name;
        // The values in braces stand for Offset, Size and Scroll, in that order.
        AxisView before;
        // The visible length of the axis: 359 − 17 = 342 beside a scroll bar, or the full 359
        // without one.
        int view;
        int newSize;
        bool toStart;
        AxisView expected;
    };
    // Half the view, 171 of 342, is added to find the old middle and taken off again after
    // scaling. Centring works with the whole area instead: 302 in 359 gives 28, where 302 in 342
    // would give 20. A size of 0 before the step leaves no ratio to scale by, so scrolling starts
    // at 0.
    const Row rows[] = {
        // The middle lay at 200 + 171 = 371 of 1000; 371 × 1.1 − 171 = 237.1.
        {"zoomed in", {0, 1000, 200}, 342, 1100, false, {0, 1100, 237}},
        // A centred picture's middle: 179.5 − 30 = 149.5 of 300; 149.5 × 4/3 − 179.5 = 19.8.
        {"from a centred picture", {30, 300, 0}, 359, 400, false, {0, 400, 20}},
        // 829 × 0.9 − 171 = 575.1, beyond the end 900 − 342.
        {"stops at the end", {0, 1000, 658}, 342, 900, false, {0, 900, 558}},
        // (359 − 302) / 2 = 28.5, halves to even.
        {"shorter than the area: centred", {0, 1000, 200}, 342, 302, false, {28, 302, 0}},
        {"100 %: from the start", {0, 1000, 200}, 342, 1000, true, {0, 1000, 0}},
        {"no picture before: from the start", {0, 0, 0}, 342, 1000, false, {0, 1000, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AxisView axis =
            AxisAfterZoom(row.before, kArea.width(), row.view, row.newSize, row.toStart);
        EXPECT_EQ(axis.Offset, row.expected.Offset);
        EXPECT_EQ(axis.Size, row.expected.Size);
        EXPECT_EQ(axis.Scroll, row.expected.Scroll);
    }
}

TEST(ViewerZoomTest, ABarAppearsWhereTheContentExceedsTheAreaTheOtherBarLeaves) {
    struct Row {
        const char* name;
        QSize content;
        bool horizontal;
        bool vertical;
    };
    // One bar takes 17 pixels from the other axis. A width of 400 needs the horizontal bar, which
    // leaves 258 − 17 = 241 of height: enough for 200, too little for 250. A height of 300 leaves
    // 342 of width: enough for 300, too little for 350.
    const Row rows[] = {
        {"fits", {300, 200}, false, false},
        {"exactly the area", {359, 258}, false, false},
        {"wider", {400, 200}, true, false},
        {"wider, then too high above the bar", {400, 250}, true, true},
        {"higher, then too wide beside the bar", {350, 300}, true, true},
        {"higher", {300, 300}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScrollBarNeeds needs = ScrollBarsNeeded(kArea, row.content, kBar);
        EXPECT_EQ(needs.Horizontal, row.horizontal);
        EXPECT_EQ(needs.Vertical, row.vertical);
    }
}

TEST(ViewerListsTest, LabelsReplaceEveryNumberMarkOrNameTheKind) {
    struct Row {
        const char* name;
        QString pattern;
        QString kindName;
        int number;
        QString expected;
    };
    const Row rows[] = {
        {"sample pattern", u"仕上り見本#数#"_s, u"仕上り見本"_s, 3, u"仕上り見本3"_s},
        {"every mark", u"#数#/#数#枚目"_s, u"仕上り見本"_s, 3, u"3/3枚目"_s},
        {"no sample pattern", QString(), u"仕上り見本"_s, 3, u"仕上り見本:3"_s},
        {"figure pattern", u"図#数#"_s, u"図"_s, 2, u"図2"_s},
        {"no figure pattern", QString(), u"図"_s, 2, u"図:2"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NumberLabel(row.pattern, row.kindName, row.number), row.expected);
    }
    // Numbering starts at 1, not at the list index 0.
    EXPECT_EQ(NumberLabels(QString(), u"図"_s, 2), QStringList({u"図:1"_s, u"図:2"_s}));
    EXPECT_EQ(KindEntries(u"仕上り見本"_s, u"図"_s), QStringList({u"仕上り見本"_s, u"図"_s}));
    // Without a sample name the entry is left out rather than shown blank.
    EXPECT_EQ(KindEntries(QString(), u"図"_s), QStringList({u"図"_s}));
    EXPECT_EQ(ViewerCaption(QString()), u"図・仕上り見本"_s);
    EXPECT_EQ(ViewerCaption(u"見本"_s), u"見本"_s);
}

TEST(ViewerListsTest, StoredValuesFallBackWhenTheyAreNoNumber) {
    // The fallback depends on the value: an unreadable shown number becomes 0, an unreadable zoom
    // 100. A negative shown number is raised to 0 as well.
    EXPECT_EQ(ShownNumberOf(u"2"_s), 2);
    EXPECT_EQ(ShownNumberOf(u"abc"_s), 0);
    EXPECT_EQ(ShownNumberOf(u"-3"_s), 0);
    EXPECT_EQ(ZoomOf(u"150"_s), 150);
    EXPECT_EQ(ZoomOf(QString()), 100);
    EXPECT_EQ(ZoomOf(u"x"_s), 100);
    EXPECT_EQ(FitModeOf(u"WINDOW"_s), FitMode::Window);
    EXPECT_EQ(FitModeOf(u"PAGE"_s), FitMode::Page);
    // The mode text is matched with its case, so lower-case text ends up as None.
    EXPECT_EQ(FitModeOf(u"window"_s), FitMode::None);
    EXPECT_EQ(FitModeText(FitMode::None), u"NONE"_s);
    // The stored number is used as an index from 0: in a list of two, 1 is the last entry and 2 is
    // out of range. The result −1 means no selection to a QComboBox.
    EXPECT_EQ(RestoredNumberIndex(1, 2), 1);
    EXPECT_EQ(RestoredNumberIndex(2, 2), -1);
}

TEST(ViewerWheelTest, OneLinePerMessageWhereTheCopyLetsTheWheelScroll) {
    // The result is the change in scroll position, so turning up (positive y in Qt) gives −1. A
    // message without movement counts as one line down, a purely horizontal one as none.
    EXPECT_EQ(WheelLines(QPoint(0, 120)), -1);
    EXPECT_EQ(WheelLines(QPoint(0, -120)), 1);
    EXPECT_EQ(WheelLines(QPoint(0, 0)), 1);
    EXPECT_EQ(WheelLines(QPoint(120, 0)), 0);
    // The flag decides for the separate copy, while the embedded one scrolls even when it is
    // false.
    EXPECT_TRUE(WheelScrollsArea(ViewerCopy::Detached, true));
    EXPECT_FALSE(WheelScrollsArea(ViewerCopy::Detached, false));
    EXPECT_TRUE(WheelScrollsArea(ViewerCopy::Embedded, false));
}

TEST(ViewerLogTest, EachCopyOpensItsLinesWithItsOwnTag) {
    // IconClickText forms the message and ViewerLogText puts the tag in front. The separators are
    // full-width characters and must match exactly.
    EXPECT_EQ(ViewerLogText(ViewerCopy::Detached, IconClickText(u"縮小"_s)),
              u"KDSM0010：縮小アイコンをクリック"_s);
    EXPECT_EQ(ViewerLogText(ViewerCopy::Embedded, IconClickText(u"縮小"_s)),
              u"KDMainZ：図・仕上り見本＞縮小アイコンをクリック"_s);
}

}  // namespace
}  // namespace kd
