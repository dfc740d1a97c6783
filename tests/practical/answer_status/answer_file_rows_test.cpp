/*
 * Checks the calculations behind the answer file dialog without creating a widget: check box
 * captions, the check panel layout, the rows of the exam parts, and the dialog's final height and
 * place. Several tests run a table of inputs through one function and compare whole result
 * structs, so the expected pixel values can be worked out by hand. The steps build on one another:
 * the parts give rows, the total row height is an input of the dialog fit, and the fit returns an
 * amount for the practical row to give up, the kind of amount ShrinkPracticalRow takes off the
 * rows.
 */
#include "practical/answer_status/answer_file_rows.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const ExamPartKind kKnowledge{u"1"_s, u"知識試験"_s};
const ExamPartKind kPractical{u"2"_s, u"実技試験"_s};

TEST(ConfirmationCaptionsTest, NameTheKnowledgeAndThePracticalPart) {
    // The kind picks the caption, while the part's name is put into it. The name also appears
    // between the ［ ］ brackets of the longer texts, so a renamed part changes several captions at
    // once.
    const ConfirmationCaptions captions = CaptionsForParts({kKnowledge, kPractical});
    EXPECT_EQ(captions.TishikiLbl, u"知識試験"_s);
    EXPECT_EQ(captions.Tishiki1Chk, u"　以下の［知識試験］欄に、「受験済み」と表示されている。"_s);
    EXPECT_EQ(captions.ZitugiLbl, u"実技試験"_s);
    EXPECT_EQ(captions.Zitugi1Chk,
              u"　解答したファイルが、以下の［実技試験］欄にすべて表示されている。"_s);
    EXPECT_EQ(
        captions.Zitugi2Chk,
        u"　以下の［実技試験］欄に表示されているファイルの更新日時が、最後に保存した日時となっている。"_s);
    EXPECT_EQ(captions.Zitugi1Lbl,
              u"※［実技試験］欄に、解答したファイルが正しく表示されていない場合"_s);

    // The first name of each kind wins, so Excel is used and Word is ignored. The knowledge part
    // comes last here to show that the order of the kinds does not matter.
    const ConfirmationCaptions practicalFirst =
        CaptionsForParts({{u"2"_s, u"Excel"_s}, {u"2"_s, u"Word"_s}, {u"1"_s, u"知識"_s}});
    EXPECT_EQ(practicalFirst.ZitugiLbl, u"Excel"_s) << "the first practical part";
    EXPECT_EQ(practicalFirst.TishikiLbl, u"知識"_s);
}

TEST(ConfirmationCaptionsTest, KindsOfTheParts) {
    // Two independent flags: a repeated part changes nothing, and both stay false for an empty
    // list.
    struct Row {
        const char* name;
        QList<ExamPartKind> parts;
        bool knowledge;
        bool other;
    };
    const Row rows[] = {
        {"no parts", {}, false, false},
        {"knowledge only", {kKnowledge, kKnowledge}, true, false},
        {"practical only", {kPractical}, false, true},
        {"both", {kKnowledge, kPractical}, true, true},
        {"an unknown kind is not knowledge", {{u"3"_s, u"x"_s}}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ExamKinds kinds = KindsOfParts(row.parts);
        EXPECT_EQ(kinds.Knowledge, row.knowledge);
        EXPECT_EQ(kinds.Other, row.other);
    }
}

// Tops in ZTChkPnl (itself at 40 in ChkPnl); boxes 24 high; buttons at 108 in BottomPnl.
constexpr CheckPanelDesign kDesign{40, 38, 62, 94, 118, 148, 24, 242, 108, 32, 152};

// With no knowledge box the practical group moves up into its place, 38 and 62, and its second box
// keeps the designed step of 148 − 118 = 30, which gives 92. The panel ends 30 below the last
// visible box; for the full design that is 40 + 148 + 24 + 30 = 242.
TEST(CheckPanelTest, PartsPresentDecideWhichBoxesShowAndWhere) {
    struct Row {
        const char* name;
        ExamKinds kinds;
        CheckPanelLayout expected;
    };
    // Expected values are three visibility flags, three tops of the practical group, the check
    // panel height, the button top and the bottom panel height. An empty exam is laid out like a
    // practical one, and a hidden practical group keeps its designed tops.
    const Row rows[] = {
        {"both kinds: as designed", {true, true}, {true, true, true, 94, 118, 148, 242, 108, 152}},
        // Practical boxes from 62 and 62 + 24 + 6; 40 + 92 + 24 + 30.
        {"practical only", {false, true}, {false, true, true, 38, 62, 92, 186, 108, 152}},
        {"no parts at all", {false, false}, {false, true, true, 38, 62, 92, 186, 108, 152}},
        // 40 + 62 + 24 + 30; buttons at 20, 20 + 32 + 10.
        {"knowledge only", {true, false}, {true, false, false, 94, 118, 148, 156, 20, 62}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArrangeCheckPanel(kDesign, row.kinds), row.expected);
    }
}

PartRowSource Source(const ExamPartKind& part, bool sheet, bool started, int files) {
    PartRowSource source{part, sheet, started, {}};
    for (int i = 1; i <= files; ++i)
        source.FileItems.append({u"編集%1.docx （更新日時：2024/05/10 10:3%1:00）"_s.arg(i)});
    return source;
}

// Passed in as a fixed number so that the expected heights do not depend on the style of the
// machine running the tests.
constexpr int kScrollBar = 17;
const QString kHeader = QString::fromUtf16(kRowHeaderItem);

TEST(PartRowsTest, KnowledgeRowsTellWhetherThePartWasSat) {
    for (bool sat : {true, false}) {
        SCOPED_TRACE(sat);
        // The sheet flag alone changes the status text here; the row keeps the same height either
        // way, and −1 stands for the absence of a practical row.
        const PartRows rows = BuildPartRows({Source(kKnowledge, sat, false, 0)}, kScrollBar);
        ASSERT_EQ(rows.Rows.size(), 1);
        const PartRow& row = rows.Rows[0];
        EXPECT_TRUE(row.Visible && row.Placed);
        EXPECT_EQ(row.Name, u"知識試験"_s);
        EXPECT_EQ(row.Status, sat ? u"受験済み"_s : u"未受験"_s);
        EXPECT_FALSE(row.ListVisible);
        EXPECT_EQ(row.Height, 84) << "4 × 20 + 2 × 2";
        EXPECT_EQ(rows.Height, 84);
        EXPECT_EQ(rows.PracticalRow, -1);
    }
}

TEST(PartRowsTest, BothPartsShareAFrameLine) {
    // Neighbouring rows overlap by the 2 pixel frame line, so the second top is 84 − 2 = 82 and
    // the total is 82 + 101 = 183, not 185.
    const PartRows rows = BuildPartRows(
        {Source(kKnowledge, true, false, 0), Source(kPractical, false, true, 2)}, kScrollBar);
    ASSERT_EQ(rows.Rows.size(), 2);
    const PartRow& practical = rows.Rows[1];
    EXPECT_EQ(practical.Top, 82) << "84 less the shared frame line";
    EXPECT_TRUE(practical.ListVisible);
    ASSERT_EQ(practical.Items.size(), 4) << "header, two files, one empty item";
    EXPECT_EQ(practical.Items[0], (ListItem{kHeader}));
    EXPECT_EQ(practical.Items[3], ListItem{});
    EXPECT_EQ(practical.Font, RowFont::Normal);
    EXPECT_EQ(practical.Height, 101) << "4 × 20 + 2 × 2 + 17";
    EXPECT_EQ(rows.Height, 183);
    EXPECT_EQ(rows.PracticalRow, 1);
}

// With no files the started flag decides. A part never begun gets a status text and no list; a
// started one leaves the status empty and uses the list for a notice, which adds the scroll bar:
// 84 + 17 = 101.
TEST(PartRowsTest, PracticalRowWithoutFiles) {
    struct Row {
        const char* name;
        bool started;
        QString status;
        bool listVisible;
        int items;
        int height;
    };
    const Row rows[] = {
        {"never started", false, u"未受験"_s, false, 0, 84},
        {"started: the four red lines", true, QString(), true, 4, 101},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PartRows built =
            BuildPartRows({Source(kPractical, false, row.started, 0)}, kScrollBar);
        const PartRow& practical = built.Rows[0];
        EXPECT_EQ(practical.Status, row.status);
        EXPECT_EQ(practical.ListVisible, row.listVisible);
        EXPECT_EQ(practical.Items.size(), row.items);
        EXPECT_EQ(practical.Height, row.height);
    }
    // The row is copied out of the temporary result; a reference into it would dangle after this
    // statement.
    const PartRow notice = BuildPartRows({Source(kPractical, false, true, 0)}, kScrollBar).Rows[0];
    EXPECT_EQ(notice.Font, RowFont::Notice);
    // The blank first and last lines are part of the notice and red as well, unlike the uncoloured
    // empty item that fills up a short file list.
    const QList<ListItem> expected = {
        {QString(), ItemColor::Red},
        {u"作成したファイルが｢実技用｣フォルダーに保存されていません。ファイルを保存してください。"_s,
         ItemColor::Red},
        {u"※問題文の指示通りのファイル名でない場合は採点されません。"_s, ItemColor::Red},
        {QString(), ItemColor::Red},
    };
    EXPECT_EQ(notice.Items, expected);
}

TEST(PartRowsTest, ManyFilesMakeATallRowAndAnUnknownKindKeepsItsPlace) {
    const PartRows practical = BuildPartRows({Source(kPractical, false, true, 5)}, kScrollBar);
    EXPECT_EQ(practical.Rows[0].Items.size(), 6) << "no empty items past four";
    EXPECT_EQ(practical.Rows[0].Height, 141) << "6 × 20 + 4 + 17";

    // A part of unknown kind keeps its entry and name, so indexes still match the parts, but it
    // adds no height even with a file: 84 + 0 − 2 = 82.
    const PartRows other = BuildPartRows(
        {Source(kKnowledge, true, false, 0), Source({u"3"_s, u"他"_s}, false, true, 1)},
        kScrollBar);
    EXPECT_FALSE(other.Rows[1].Placed);
    EXPECT_EQ(other.Rows[1].Name, u"他"_s);
    EXPECT_EQ(other.Height, 82) << "the frame line is still shared";
}

TEST(DialogFitTest, GrowsToItsRowsWithinTheWorkAreaAndCentres) {
    // The expected fit holds the dialog height, the pixels the practical row must give up, and the
    // left and top position. Without a practical row nothing can give way, so the height is just
    // cut to the work area.
    struct Row {
        const char* name;
        int rowsHeight;
        int currentHeight;
        bool practical;
        DialogFit expected;
    };
    // Form 883 wide, 434 without rows; work area 1920 × 1040, full-screen client 1920 × 1017.
    // Left (1920 − 883) / 2 = 518.5 → 519.
    const Row rows[] = {
        // 434 + 183 = 617; (1040 − 617) / 2 = 211.5 → 212.
        {"fits", 183, 434, true, {617, 0, {519, 212}}},
        // 434 + 800 = 1234: 194 too tall.
        {"too tall: the practical row gives way", 800, 434, true, {1040, 194, {519, 0}}},
        {"too tall without a practical row", 800, 434, false, {1040, 0, {519, 0}}},
        // Already 700 high: kept, and centred in the full-screen client: (1017 − 700) / 2.
        {"never shrinks", 183, 700, true, {700, 0, {519, 159}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogFitInput input;
        input.FixedHeight = 434;
        input.RowsHeight = row.rowsHeight;
        input.CurrentHeight = row.currentHeight;
        input.Width = 883;
        input.WorkArea = QSize(1920, 1040);
        input.FullScreenClient = QSize(1920, 1017);
        input.HasPracticalRow = row.practical;
        EXPECT_EQ(FitAnswerFileDialog(input), row.expected);
    }
}

TEST(DialogFitTest, ShrunkPracticalRowPullsTheRowsBelowItUp) {
    // The practical part comes first so that a row lies below it and has to move. Twenty files and
    // the header make 21 items.
    PartRows rows = BuildPartRows(
        {Source(kPractical, false, true, 20), Source(kKnowledge, true, false, 0)}, kScrollBar);
    ASSERT_EQ(rows.Rows[0].Height, 441) << "21 × 20 + 4 + 17";
    ASSERT_EQ(rows.Rows[1].Top, 439);
    ShrinkPracticalRow(rows, 100);
    EXPECT_EQ(rows.Rows[0].Height, 341);
    EXPECT_EQ(rows.Rows[1].Top, 339);
    // Before shrinking the total is 439 + 84 = 523; the 100 pixels come off once, leaving 423,
    // although both the row's height and the next top change.
    EXPECT_EQ(rows.Height, 439 + 84 - 100);
}

}  // namespace
}  // namespace kd
