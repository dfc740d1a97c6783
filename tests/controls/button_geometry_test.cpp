/*
 * Tests the arithmetic behind drawing a button, without a widget: gradient colours, caption and
 * picture positions, frame and focus rectangle. The functions fit together: CaptionLineAnchor
 * gives an X and an anchor kind that TextLeft turns into a left edge, or an even width that
 * EvenCharacterXs spreads over the letters, and FrameFor picks the frame whose coloured lines
 * FrameLines lists. Divisions truncate toward zero, and several rows use odd or negative
 * differences to pin that.
 */
#include "controls/button_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kd {
namespace {

TEST(ButtonGeometryTest, GradientSteps) {
    struct Row {
        const char* name;
        Rgb begin, end;
        int row, height;
        Rgb expected;
    };
    const Rgb white{255, 255, 255};
    const Rgb silver{192, 192, 192};
    // The colour is begin + row × (end − begin) / (height − 1), so row 25 of 26 reaches the end
    // colour exactly. With a height of 1 that divisor would be 0, and the begin colour is expected
    // instead.
    const Row rows[] = {
        {"first row is the begin colour", white, silver, 0, 26, white},
        {"last row is the end colour", white, silver, 25, 26, silver},
        // 255 + 13 × (−63) / 25 = 255 − 32 (−32.76 truncated toward zero).
        {"middle row truncates toward zero", white, silver, 13, 26, {223, 223, 223}},
        // 0 + 1 × 100 / 3 = 33; 200 + 1 × (−200) / 3 = 200 − 66; 50 + 0.
        {"each component on its own", {0, 200, 50}, {100, 0, 50}, 1, 4, {33, 134, 50}},
        {"one row high gets the begin colour", white, silver, 0, 1, white},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GradientRowColor(row.begin, row.end, row.row, row.height), row.expected);
    }
}

// An empty line still gets a number: with line B empty, B is 5 + 17 + 4 = 26. A single centred
// line A sits one pixel lower than plain centring, (26 − 17) div 2 + 1, while two lines or line B
// alone get no extra pixel.
TEST(ButtonGeometryTest, CaptionRows) {
    struct Row {
        const char* name;
        CaptionRowsInput input;
        CaptionRows expected;
    };
    // Height, text height, line space, A empty, B empty, centred, caption top.
    const Row rows[] = {
        // (26 − 17) div 2 + 1 = 5.
        {"one line centred", {26, 17, 4, false, true, true, 0}, {5, 26, 5}},
        // (40 − 2 × 15 − 4) div 2 = 3; B at 3 + 15 + 4.
        {"two lines centred", {40, 15, 4, false, false, true, 0}, {3, 22, 3}},
        // (40 − 15) div 2 = 12, and CaptionTop follows line B.
        {"only line B centres line B", {40, 15, 4, true, false, true, 0}, {3, 12, 12}},
        {"fixed top", {26, 17, 4, false, false, false, 3}, {3, 24, 3}},
        {"fixed top without line A puts B there", {26, 17, 4, true, false, false, 3}, {3, 3, 3}},
        // (10 − 17) div 2 + 1 = −3 + 1: the division truncates toward zero.
        {"caption higher than the button", {10, 17, 4, false, true, true, 0}, {-2, 19, -2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CaptionRows rowsOut = CaptionLineRows(row.input);
        EXPECT_EQ(rowsOut.LineA, row.expected.LineA);
        EXPECT_EQ(rowsOut.LineB, row.expected.LineB);
        EXPECT_EQ(rowsOut.CaptionTop, row.expected.CaptionTop);
    }
}

TEST(ButtonGeometryTest, CaptionAnchors) {
    struct Row {
        const char* name;
        TplBtnAlignment alignment;
        int characters, width, left, right;
        CaptionAnchor expected;
    };
    using enum TplBtnAlignment;
    // The side margins get 2 pixels more: 5 + 2 = 7 on the left, 75 − 5 − 2 = 68 on the right.
    // Even spacing starts at 6 + 2 = 8 and has 100 − 6 − 8 − 4 = 82 pixels. Centring ignores the
    // margins, 75 div 2 = 37, and a single character has no gap to widen, so taEven centres it.
    const Row rows[] = {
        {"centre", taCenter, 3, 75, 0, 0, {37, TextAnchor::Center}},
        {"left", taLeft, 3, 75, 5, 0, {7, TextAnchor::Left}},
        {"right", taRight, 3, 75, 0, 5, {68, TextAnchor::Right}},
        {"even", taEven, 4, 100, 6, 8, {8, TextAnchor::Left, true, 82}},
        {"even with one character is centred", taEven, 1, 75, 6, 8, {37, TextAnchor::Center}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CaptionAnchor anchor =
            CaptionLineAnchor(row.alignment, row.characters, row.width, row.left, row.right);
        EXPECT_EQ(anchor.X, row.expected.X);
        EXPECT_EQ(anchor.Anchor, row.expected.Anchor);
        EXPECT_EQ(anchor.Even, row.expected.Even);
        // EvenWidth has a meaning together with Even only, so the other rows leave it out.
        if (row.expected.Even)
            EXPECT_EQ(anchor.EvenWidth, row.expected.EvenWidth);
    }
    // A centred text starts half its width before the anchor, 37 − 21 div 2 = 27; a right-aligned
    // one starts its full width before it, 68 − 21 = 47.
    EXPECT_EQ(TextLeft(37, TextAnchor::Center, 21), 27);
    EXPECT_EQ(TextLeft(68, TextAnchor::Right, 21), 47);
    EXPECT_EQ(TextLeft(7, TextAnchor::Left, 21), 7);
}

TEST(ButtonGeometryTest, EvenSpacing) {
    struct Row {
        const char* name;
        int evenWidth, lineWidth;
        std::vector<int> widths;
        std::vector<int> expected;
    };
    // The first letter starts at 2, and each next one at the previous position plus the previous
    // width plus the gap: with gaps of 3, 2 and 2 that is 2, 15, 27, 39. The spare width is
    // evenWidth − lineWidth and may be negative.
    const Row rows[] = {
        // 7 spare pixels over 3 gaps: 3, 2, 2.
        {"remainder to the leftmost gaps", 47, 40, {10, 10, 10, 10}, {2, 15, 27, 39}},
        {"no spare width", 40, 40, {10, 10, 10, 10}, {2, 12, 22, 32}},
        // −7 over 3 gaps: −3, −2, −2.
        {"too narrow squeezes the leftmost gaps most", 33, 40, {10, 10, 10, 10}, {2, 9, 17, 25}},
        // The whole line can be narrower than its letters one by one (kerning): 47 − 38 = 9.
        {"spare width from the whole line", 47, 38, {10, 10, 10, 10}, {2, 15, 28, 41}},
        {"two characters", 30, 20, {10, 10}, {2, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EvenCharacterXs(2, row.evenWidth, row.lineWidth, row.widths), row.expected);
    }
    // Without a letter there are no gaps to share the width between, and the result is an empty
    // list.
    EXPECT_TRUE(EvenCharacterXs(2, 40, 0, {}).empty());
}

// Centring overrides the fixed position: (75 − 16) div 2 = 29 replaces left 10, and (26 − 15) div
// 2 = 5 replaces top 0.
TEST(ButtonGeometryTest, PicturePosition) {
    struct Row {
        const char* name;
        PictureInput input;
        QPoint expected;
    };
    // Button width and height, picture width and height, left, top, centred vertically,
    // horizontally.
    const Row rows[] = {
        {"default: left 10, centred vertically", {75, 26, 16, 16, 10, 0, true, false}, {10, 5}},
        {"both centred", {75, 26, 16, 15, 10, 0, true, true}, {29, 5}},
        {"fixed position", {75, 26, 16, 16, 4, 3, false, false}, {4, 3}},
        // (26 − 40) div 2 = −7.
        {"picture higher than the button", {75, 26, 16, 40, 10, 0, true, false}, {10, -7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PicturePosition(row.input), row.expected);
    }
}

TEST(ButtonGeometryTest, FrameOfEachStyle) {
    struct Row {
        const char* name;
        TplButtonStyle style;
        TplBtnFrameType frameType;
        bool pressed;
        ButtonFrame expected;
    };
    using enum TplButtonStyle;
    using enum TplBtnFrameType;
    // The style comes before the frame type: bsFlatNoFrame gives None even with bffBump. Pressing
    // changes the normal frame, while the etched and the rounded button are given as pressed and
    // keep theirs.
    const Row rows[] = {
        {"normal", bsNormal, bffFlat, false, ButtonFrame::RaisedEdge},
        {"normal pressed", bsNormal, bffFlat, true, ButtonFrame::PressedRectangles},
        {"flat", bsFlat, bffFlat, false, ButtonFrame::FlatEdge},
        {"flat etched", bsFlat, bffEtched, true, ButtonFrame::EtchedEdge},
        {"flat bump", bsFlat, bffBump, false, ButtonFrame::BumpEdge},
        {"flat without frame", bsFlatNoFrame, bffBump, false, ButtonFrame::None},
        {"rounded", bsRoundRect, bffFlat, true, ButtonFrame::RoundOutline},
        {"rounded without frame", bsRoundRectNoFrame, bffFlat, false, ButtonFrame::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FrameFor(row.style, row.frameType, row.pressed), row.expected);
    }
}

// Colour of the frame pixel at (x, y), or nothing when no line covers it; later lines win.
std::optional<FrameColor> FrameColorAt(const std::vector<FrameLine>& lines, int x, int y) {
    std::optional<FrameColor> color;
    for (const FrameLine& line : lines) {
        if (line.Line.contains(x, y))
            color = line.Color;
    }
    return color;
}

// Corners are the delicate pixels, as two edges meet there: in the raised frame (19, 0) and (0, 9)
// take the dark colour of the lower right side. Etched and bump use two colours each and swap them
// between outer and inner ring. A pixel with nullopt lies inside the frame and must not be covered
// by a line.
TEST(ButtonGeometryTest, FrameLinePixels) {
    using enum FrameColor;
    struct Pixel {
        int x, y;
        std::optional<FrameColor> expected;
    };
    struct Row {
        const char* name;
        ButtonFrame frame;
        std::vector<Pixel> pixels;
    };
    // A 20 × 10 button: outer ring on 0 and 19 / 0 and 9, inner ring on 1 and 18 / 1 and 8.
    const Row rows[] = {
        {"raised",
         ButtonFrame::RaisedEdge,
         {{0, 0, Light3D},
          {18, 0, Light3D},
          {19, 0, DarkShadow3D},
          {0, 9, DarkShadow3D},
          {19, 9, DarkShadow3D},
          {1, 1, BtnHighlight},
          {18, 1, BtnShadow},
          {1, 8, BtnShadow},
          {5, 1, BtnHighlight},
          {5, 8, BtnShadow},
          {5, 5, std::nullopt}}},
        {"pressed",
         ButtonFrame::PressedRectangles,
         {{0, 0, BtnShadow},
          {19, 9, BtnShadow},
          {1, 1, Gray808080},
          {18, 8, Gray808080},
          {2, 2, std::nullopt}}},
        {"flat", ButtonFrame::FlatEdge, {{0, 0, BtnShadow}, {19, 0, BtnShadow}, {1, 1, BtnFace}}},
        {"etched",
         ButtonFrame::EtchedEdge,
         {{0, 0, BtnShadow}, {19, 0, BtnHighlight}, {1, 1, BtnHighlight}, {18, 8, BtnShadow}}},
        {"bump",
         ButtonFrame::BumpEdge,
         {{0, 0, Light3D}, {19, 9, DarkShadow3D}, {1, 1, DarkShadow3D}, {18, 8, Light3D}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<FrameLine> lines = FrameLines(row.frame, 20, 10);
        for (const Pixel& pixel : row.pixels) {
            SCOPED_TRACE(testing::Message() << "pixel " << pixel.x << "," << pixel.y);
            EXPECT_EQ(FrameColorAt(lines, pixel.x, pixel.y), pixel.expected);
        }
    }
    // An empty list is the expected answer here: neither of these frames is described by lines.
    EXPECT_TRUE(FrameLines(ButtonFrame::RoundOutline, 20, 10).empty());
    EXPECT_TRUE(FrameLines(ButtonFrame::None, 20, 10).empty());
}

// QRect takes width and height: 75 − 4 = 71 and 26 − 4 = 22. Bump and etched move the right and
// bottom edges only, to 72 × 23 and 70 × 21. The normal style ignores the bffBump given with it.
TEST(ButtonGeometryTest, FocusRectangleOfEachStyle) {
    struct Row {
        const char* name;
        TplButtonStyle style;
        TplBtnFrameType frameType;
        QRect expected;
    };
    using enum TplButtonStyle;
    using enum TplBtnFrameType;
    // Shrunk by 2 on every side of 75 × 26: columns 2 … 72, rows 2 … 23.
    const Row rows[] = {
        {"normal", bsNormal, bffBump, QRect(2, 2, 71, 22)},
        {"flat", bsFlat, bffFlat, QRect(2, 2, 71, 22)},
        {"flat bump grows back by one", bsFlat, bffBump, QRect(2, 2, 72, 23)},
        {"flat etched shrinks by one more", bsFlat, bffEtched, QRect(2, 2, 70, 21)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FocusRectangle(75, 26, row.style, row.frameType), row.expected);
    }
}

TEST(ButtonGeometryTest, FocusRectangleIsDotted) {
    const std::vector<QPoint> pixels = FocusRectanglePixels(QRect(2, 2, 5, 4));
    // Border of columns 2 … 6 and rows 2 … 5, every pixel with an even x + y.
    const std::vector<QPoint> expected = {{2, 2}, {2, 4}, {3, 5}, {4, 2}, {5, 5}, {6, 2}, {6, 4}};
    // The order of the pixels is left open, so they are sorted by column, then row. Sorting keeps
    // duplicates, so a corner listed once for each of its two sides would fail the comparison.
    std::vector<QPoint> sorted = pixels;
    std::sort(sorted.begin(), sorted.end(),
              [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    EXPECT_EQ(sorted, expected);
}

}  // namespace
}  // namespace kd
