/*
 * Checks the row of numbered step circles at the top of the window, along with the places of the
 * close button and the logo. LayOutStepHeader turns part list, part code, stage, resolution and
 * window width into rectangles, titles and colours. Text sizes are passed in as measurements, so
 * the expected numbers do not depend on installed fonts. The helpers build that input with
 * defaults, and each test changes the values it is about. The last tests read the part list itself
 * from an exam folder.
 */
#include "flow/step_header.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// These titles are also the keys of TitleSizes, so a text that differs from the one in the layout,
// even in its line break, would find no size.
const QString kEntry = u"会場コードと\r\n受験番号の入力"_s;
const QString kExaminee = u"試験情報の\r\n確認と入力"_s;
const QString kResumption = u"試験情報の確認\r\n（実技再開時のみ）"_s;
const QString kNotes = u"注意事項"_s;
const QString kTest = u"試験の実施"_s;
const QString kAnswer = u"答案ファイルの作成"_s;

// Short names keep the colour rows of the state table readable, one entry for each circle.
constexpr quint32 B = kStepBlue;
constexpr quint32 G = kStepGrey;
constexpr quint32 LO = kStepLightOrange;
constexpr quint32 O = kStepOrange;

// Odd sizes, so that every halving in the layout meets a half.
StepHeaderMeasures Measures96() {
    StepHeaderMeasures measures;
    measures.CircleSize = QSize(25, 35);
    measures.TextHeight = 19;
    // The width decides how far left of the circle's centre a title starts; the tallest title,
    // here 38, decides the height of the band.
    measures.TitleSizes = {{kEntry, {91, 38}}, {kExaminee, {65, 38}}, {kResumption, {117, 38}},
                           {kNotes, {52, 19}}, {kTest, {65, 19}},     {kAnswer, {117, 19}}};
    return measures;
}

// Sizes as measured at 120 dpi. The layout uses them as they are and does not scale them again.
StepHeaderMeasures Measures120() {
    StepHeaderMeasures measures;
    measures.CircleSize = QSize(30, 44);
    measures.TextHeight = 24;
    measures.TitleSizes = {{kEntry, {113, 48}}, {kExaminee, {81, 48}}, {kResumption, {145, 48}},
                           {kNotes, {64, 24}},  {kTest, {81, 24}},     {kAnswer, {145, 24}}};
    return measures;
}

// Takes one flag for each part, telling whether it has notes. The parts are named 部1, 部2 and so
// on; the number is taken before the part is appended, hence the + 1.
QList<StepHeaderPart> Parts(std::initializer_list<bool> notes) {
    QList<StepHeaderPart> parts;
    for (bool hasNotes : notes) {
        parts.append({u"部"_s + QString::number(parts.size() + 1), hasNotes});
    }
    return parts;
}

// The defaults describe part 1 on the examinee page in a window 1000 pixels wide at 96 dpi.
StepHeaderInput Input(QList<StepHeaderPart> parts, const QString& buKbn = u"1"_s, int printKbn = 20,
                      int dpi = 96, int mainWidth = 1000) {
    StepHeaderInput input;
    input.Parts = std::move(parts);
    input.BuKbn = buKbn;
    input.PrintKbn = printKbn;
    input.Dpi = dpi;
    input.MainWidth = mainWidth;
    // Only 120 has measurements of its own; another dpi value would get those for 96.
    input.Measures = dpi == 120 ? Measures120() : Measures96();
    return input;
}

QList<int> CircleLefts(const StepHeaderLayout& layout) {
    QList<int> lefts;
    for (const StepCircle& circle : layout.Circles)
        lefts.append(circle.Rect.left());
    return lefts;
}

QStringList Titles(const StepHeaderLayout& layout) {
    QStringList titles;
    for (const StepCircle& circle : layout.Circles)
        titles.append(circle.Title);
    return titles;
}

TEST(StepHeaderLayoutTest, RowsOfOneAndTwoParts) {
    struct Row {
        const char* name;
        QList<StepHeaderPart> parts;
        QList<int> lefts;  // circle k at the previous right edge (left + 25) + gap
        int barWidth;      // gap + 4
        QStringList titles;
        int panelWidth;  // last left + 25 + 50
        int panelLeft;   // round((1000 - width) / 2)
    };
    // The gap depends on the number of circles: 140 for up to six, 127 for seven and 105 for
    // eight. Each part adds an examinee step, a notes step if it has notes, and a test step,
    // between the common first and last circle. With two parts, the examinee step of the second
    // has the resumption title.
    const Row rows[] = {
        {"one part without notes: gap 140",
         Parts({false}),
         {50, 215, 380, 545},
         144,
         {kEntry, kExaminee, kTest, kAnswer},
         620,
         190},
        {"one part with notes: gap 140",
         Parts({true}),
         {50, 215, 380, 545, 710},
         144,
         {kEntry, kExaminee, kNotes, kTest, kAnswer},
         785,
         108},
        {"two parts without notes: gap 140",
         Parts({false, false}),
         {50, 215, 380, 545, 710, 875},
         144,
         {kEntry, kExaminee, kTest, kResumption, kTest, kAnswer},
         950,
         25},
        {"two parts, notes in part 1 only: gap 127",
         Parts({true, false}),
         {50, 202, 354, 506, 658, 810, 962},
         131,
         {kEntry, kExaminee, kNotes, kTest, kResumption, kTest, kAnswer},
         1037,
         -18},
        {"two parts with notes: gap 105",
         Parts({true, true}),
         {50, 180, 310, 440, 570, 700, 830, 960},
         109,
         {kEntry, kExaminee, kNotes, kTest, kResumption, kNotes, kTest, kAnswer},
         1035,
         -18},
        {"no parts: first and last step only", {}, {50, 215}, 144, {kEntry, kAnswer}, 290, 355},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StepHeaderLayout layout = LayOutStepHeader(Input(row.parts));
        EXPECT_EQ(CircleLefts(layout), row.lefts);
        EXPECT_EQ(Titles(layout), row.titles);
        // There is one bar less than circles; the loop below would read wrong entries if that did
        // not hold.
        ASSERT_EQ(layout.Bars.size(), row.lefts.size() - 1);
        for (qsizetype j = 0; j < layout.Bars.size(); ++j) {
            // Each bar starts 2 pixels inside the circle before it.
            EXPECT_EQ(layout.Bars[j].Rect, QRect(row.lefts[j] + 23, 76, row.barWidth, 4));
        }
        // A row wider than the window stays centred and sticks out on both sides: (1000 - 1037) /
        // 2 = -18.5, rounded to the even -18. The height is the lower edge of the circles plus the
        // tallest title, 60 + 35 + 38 = 133.
        EXPECT_EQ(layout.PanelRect, QRect(row.panelLeft, 0, row.panelWidth, 133));
        EXPECT_EQ(layout.BandHeight, 133);
    }
}

TEST(StepHeaderLayoutTest, FirstCircleNumberAndTitles) {
    const StepHeaderLayout layout = LayOutStepHeader(Input(Parts({false})));
    ASSERT_EQ(layout.Circles.size(), 4);
    const StepCircle& first = layout.Circles[0];
    EXPECT_EQ(first.Rect, QRect(50, 60, 25, 35));
    // round((35 - 19) / 2) + 60
    EXPECT_EQ(first.NumberRect, QRect(50, 68, 25, 19));
    // round(25 / 2) - round(91 / 2) + 50 = 12 - 46 + 50; under the circle at 35 + 60
    EXPECT_EQ(first.TitleRect, QRect(16, 95, 91, 38));
    // Circle 2 at 215, centre 215 + 12; round(65 / 2) = 32
    EXPECT_EQ(layout.Circles[1].TitleRect, QRect(195, 95, 65, 38));
    // A title of one line starts at the same height as one of two lines; titles are aligned at the
    // top.
    EXPECT_EQ(layout.Circles[2].TitleRect, QRect(360, 95, 65, 19));
    // Circle 4 at 545, centre 557; round(117 / 2) = 58
    EXPECT_EQ(layout.Circles[3].TitleRect, QRect(499, 95, 117, 19));
    EXPECT_EQ(layout.Circles[3].NumberRect, QRect(545, 68, 25, 19));

    QStringList numbers;
    for (const StepCircle& circle : layout.Circles)
        numbers.append(circle.Number);
    EXPECT_EQ(numbers, (QStringList{u"１"_s, u"２"_s, u"３"_s, u"４"_s}));
}

TEST(StepHeaderLayoutTest, PartLabelsAndBracketsSpanFirstToTestCircle) {
    // Circles at 50, 202, 354, 506, 658, 810, 962; centres 12 further right.
    const StepHeaderLayout layout = LayOutStepHeader(Input(Parts({true, false})));
    ASSERT_EQ(layout.PartLabels.size(), 2);
    ASSERT_EQ(layout.Brackets.size(), 2);
    EXPECT_EQ(layout.PartLabels[0].Text, u"部1"_s);
    // The label spans from the centre of the part's examinee circle, 202 + 12, to that of its test
    // circle, 506 + 12. The common first and last circle belong to no part.
    EXPECT_EQ(layout.PartLabels[0].Rect, QRect(214, 20, 518 - 214, 19));
    EXPECT_EQ(layout.PartLabels[1].Text, u"部2"_s);
    EXPECT_EQ(layout.PartLabels[1].Rect, QRect(670, 20, 822 - 670, 19));
    // The bracket runs up at the first centre, across at 40 and down at the second one. Its feet
    // end at 64, 4 pixels below the top of the circles.
    EXPECT_EQ(layout.Brackets[0].Points,
              (QList<QPoint>{{214, 64}, {214, 40}, {518, 40}, {518, 64}}));
    EXPECT_EQ(layout.Brackets[1].Points,
              (QList<QPoint>{{670, 64}, {670, 40}, {822, 40}, {822, 64}}));
    EXPECT_EQ(layout.Brackets[0].Color, 0xBFBFBFu);
}

TEST(StepHeaderLayoutTest, At120DotsPerInch) {
    struct Row {
        const char* name;
        QList<StepHeaderPart> parts;
        int barWidth;    // scaled gap + 4
        int panelWidth;  // the last title's right edge: last centre - round(72.5) + 145
    };
    // At this resolution the last title reaches beyond the usual margin of 50, so it sets the
    // panel width. For the first row the margin would end at 1075 + 30 + 50 = 1155, the title at
    // 1090 - 72 + 145 = 1163.
    const Row rows[] = {
        // Circles 205 apart: the last at 1075, centre 1090.
        {"gap 140 becomes 175", Parts({false, false}), 179, 1163},
        // 189 apart: the last at 1184, centre 1199.
        {"gap 127 becomes 158.75, rounded 159", Parts({true, false}), 163, 1272},
        // 161 apart: the last at 1177, centre 1192.
        {"gap 105 becomes 131.25, rounded 131", Parts({true, true}), 135, 1265},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StepHeaderLayout layout = LayOutStepHeader(Input(row.parts, u"1"_s, 20, 120, 1600));
        const int gap = row.barWidth - 4;
        // The starting point (50, 60) is not scaled; gaps and bar height are.
        EXPECT_EQ(layout.Circles[0].Rect, QRect(50, 60, 30, 44));
        EXPECT_EQ(layout.Circles[1].Rect.left(), 80 + gap);
        // Bar height 4 becomes 5; centre round(44 / 2) + 60 = 82, top 82 - round(2.5) = 80.
        EXPECT_EQ(layout.Bars[0].Rect, QRect(78, 80, row.barWidth, 5));
        EXPECT_EQ(layout.Circles[0].NumberRect, QRect(50, 70, 30, 24));
        // round(15) - round(56.5) + 50
        EXPECT_EQ(layout.Circles[0].TitleRect, QRect(9, 104, 113, 48));
        EXPECT_EQ(layout.BandHeight, 104 + 48);
        EXPECT_EQ(layout.PanelRect.width(), row.panelWidth) << "the last title is not cut off";
    }
}

TEST(StepHeaderStateTest, ColoursAndBarFills) {
    struct Row {
        const char* name;
        QList<StepHeaderPart> parts;
        QString buKbn;
        int printKbn;
        QList<quint32> colors;
        QList<bool> barsFull;  // bar j leads into circle j + 1
    };
    // A step already reached is blue and one still ahead is grey, except for the test circles:
    // light orange while ahead, orange at stages 30 and 40, and blue once over. A bar is full when
    // the circle it leads into has been reached. In part 1 with notes, stage 25 therefore fills
    // the first two bars. Part code 0 reaches the first circle alone, and answer-file creation
    // reaches all of them.
    const Row rows[] = {
        {"part 2 examinee page, two parts without notes",
         Parts({false, false}),
         u"2"_s,
         20,
         {B, B, B, B, LO, G},
         {true, true, true, false, false}},
        {"linkage drawing with part code 0",
         Parts({true, true}),
         u"0"_s,
         10,
         {B, G, G, LO, G, G, LO, G},
         {false, false, false, false, false, false, false}},
        {"part 1 examinee page",
         Parts({true, true}),
         u"1"_s,
         20,
         {B, B, G, LO, G, G, LO, G},
         {true, false, false, false, false, false, false}},
        {"part 1 notes",
         Parts({true, true}),
         u"1"_s,
         25,
         {B, B, B, LO, G, G, LO, G},
         {true, true, false, false, false, false, false}},
        {"part 1 start screen",
         Parts({true, true}),
         u"1"_s,
         30,
         {B, B, B, O, G, G, LO, G},
         {true, true, true, false, false, false, false}},
        {"part 1 test running",
         Parts({true, true}),
         u"1"_s,
         40,
         {B, B, B, O, G, G, LO, G},
         {true, true, true, false, false, false, false}},
        {"part 1 sample result",
         Parts({true, true}),
         u"1"_s,
         50,
         {B, B, B, B, G, G, LO, G},
         {true, true, true, false, false, false, false}},
        {"part 2 notes",
         Parts({true, true}),
         u"2"_s,
         25,
         {B, B, B, B, B, B, LO, G},
         {true, true, true, true, true, false, false}},
        {"part 2 start screen",
         Parts({true, true}),
         u"2"_s,
         30,
         {B, B, B, B, B, B, O, G},
         {true, true, true, true, true, true, false}},
        {"answer-file creation",
         Parts({true, true}),
         u"99"_s,
         60,
         {B, B, B, B, B, B, B, B},
         {true, true, true, true, true, true, true}},
        {"answer-file creation, one part",
         Parts({false}),
         u"99"_s,
         60,
         {B, B, B, B},
         {true, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StepHeaderLayout layout = LayOutStepHeader(Input(row.parts, row.buKbn, row.printKbn));
        QList<quint32> colors;
        for (const StepCircle& circle : layout.Circles)
            colors.append(circle.Color);
        EXPECT_EQ(colors, row.colors);
        QList<bool> full;
        for (const StepBar& bar : layout.Bars) {
            // Bars are either empty or full. Without this check, a partly filled bar would pass
            // for an empty one in the list below.
            EXPECT_TRUE(bar.FillWidth == 0 || bar.FillWidth == bar.Rect.width());
            full.append(bar.FillWidth == bar.Rect.width());
        }
        EXPECT_EQ(full, row.barsFull);
    }
}

TEST(StepHeaderLayoutTest, MorePartsThanTheDesignKeepEveryStep) {
    // Three parts with notes: 11 circles. In a wide window they keep the 8-circle gap of 105;
    // in 1280 pixels the gap narrows to (1280 - 100 - 11 * 25) / 10 = 90.5, down to 90.
    struct Row {
        const char* name;
        int mainWidth;
        int gap;
        int panelLeft;
    };
    // In the narrow window the row is 100 + 275 + 900 = 1275 wide, which leaves (1280 - 1275) / 2
    // = 2.5 on each side, rounded to the even 2.
    const Row rows[] = {
        // (1920 - (100 + 275 + 1050)) / 2 = 247.5
        {"wide window", 1920, 105, 248},
        {"narrow window", 1280, 90, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StepHeaderLayout layout =
            LayOutStepHeader(Input(Parts({true, true, true}), u"2"_s, 20, 96, row.mainWidth));
        ASSERT_EQ(layout.Circles.size(), 11);
        ASSERT_EQ(layout.Bars.size(), 10);
        EXPECT_EQ(layout.Circles[10].Rect.left(), 50 + 10 * (25 + row.gap));
        EXPECT_EQ(layout.Circles[8].Number, u"９"_s);
        EXPECT_EQ(layout.Circles[10].Number, u"11"_s) << "two full-width digits are too wide";
        EXPECT_EQ(layout.PanelRect.left(), row.panelLeft);
        // QRect::right is left + width - 1, so the last pixel column of the window is mainWidth -
        // 1. The narrow row ends at 2 + 1275 - 1 = 1276.
        EXPECT_LE(layout.PanelRect.right(), row.mainWidth - 1);
        // The resumption title goes to the last part only; part 2 of three keeps the normal
        // examinee title.
        EXPECT_EQ(Titles(layout), (QStringList{kEntry, kExaminee, kNotes, kTest, kExaminee, kNotes,
                                               kTest, kResumption, kNotes, kTest, kAnswer}));
        ASSERT_EQ(layout.PartLabels.size(), 3);
        EXPECT_EQ(layout.PartLabels[2].Text, u"部3"_s);
        // Part 3 spans circle 8 to circle 10.
        const int p = 50 + 7 * (25 + row.gap) + 12;
        const int q = 50 + 9 * (25 + row.gap) + 12;
        EXPECT_EQ(layout.Brackets[2].Points, (QList<QPoint>{{p, 64}, {p, 40}, {q, 40}, {q, 64}}));
        // Part 2 done, part 3 pending.
        EXPECT_EQ(layout.Circles[4].Color, kStepBlue);
        // Index 6 is the test circle of part 2, which stage 20 has not reached yet.
        EXPECT_EQ(layout.Circles[6].Color, kStepLightOrange);
        EXPECT_EQ(layout.Circles[7].Color, kStepGrey);
    }
}

TEST(HeaderImagesTest, CloseButtonAndLogoPlaces) {
    struct Row {
        const char* name;
        QSize image;
        int dpi;
        QSize shown;
    };
    // The image is shown at a quarter of its size, scaled by dpi / 96: 100 / 4 * 1.25 = 31.25,
    // which gives 31.
    const Row rows[] = {
        {"quarter of 120 × 120 at 96", {120, 120}, 96, {30, 30}},
        {"37.5 rounds to even at 120", {120, 120}, 120, {38, 38}},
        {"uneven image at 120: 31.25 and 18.75", {100, 60}, 120, {31, 19}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HeaderImagePlace close = PlaceCloseButton(row.image, row.dpi, 1000);
        const QSize panel = row.shown + QSize(4, 4);
        // The button hangs on the right edge, 5 pixels from it: at 96 dpi the panel is 30 + 4 = 34
        // wide and starts at 1000 - 34 - 5 = 961.
        EXPECT_EQ(close.Panel, QRect(QPoint(1000 - panel.width() - 5, 5), panel));
        EXPECT_EQ(close.Image, QRect(QPoint(2, 2), row.shown));
    }

    struct LogoRow {
        int dpi;
        QSize shown;
    };
    // The logo has a fixed design size of 136 × 27, so no image size is passed in. At 144 dpi its
    // height of 40.5 rounds to the even 40.
    const LogoRow logos[] = {{96, {136, 27}}, {120, {170, 34}}, {144, {204, 40}}};
    for (const LogoRow& row : logos) {
        SCOPED_TRACE(row.dpi);
        const HeaderImagePlace logo = PlaceLogo(row.dpi);
        EXPECT_EQ(logo.Panel, QRect(QPoint(5, 5), row.shown + QSize(4, 4)));
        EXPECT_EQ(logo.Image, QRect(QPoint(2, 2), row.shown));
    }
}

class StepHeaderPartsTest : public testing::Test {
protected:
    // exam_ is a member and therefore complete before the constructor body uses its path.
    StepHeaderPartsTest() { SetProgramFolder(exam_.Path()); }

    TestExamFolder exam_;
};

TEST_F(StepHeaderPartsTest, ReadsPartNamesAndNotesFromTheExamFolder) {
    // The test stops if the file was not there to remove, since part 2 would then lack notes for
    // another reason. Part 1 keeps its file as the counterpart.
    ASSERT_TRUE(QFile::remove(exam_.FilePath(u"system/2/html/c/index1.html"_s)));
    const QList<StepHeaderPart> parts = ReadStepHeaderParts();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].Name, u"知識試験"_s);
    EXPECT_TRUE(parts[0].HasNotes);
    EXPECT_EQ(parts[1].Name, u"実技試験"_s);
    EXPECT_FALSE(parts[1].HasNotes) << "only the first notes page counts";
}

TEST_F(StepHeaderPartsTest, PartCountThatIsNotANumberMeansNoParts) {
    // The count is converted like other numbers and 二 does not convert, so the list is empty and
    // the header is left with its first and last step.
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"部数"_s, u"二"_s);
    EXPECT_TRUE(ReadStepHeaderParts().isEmpty());
}

}  // namespace
}  // namespace kd
