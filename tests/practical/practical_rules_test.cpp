/*
 * Checks the practical test's page navigation and icon table as plain rules, with no window
 * opened. Most tests walk a table of rows: each row gives a starting state and the expected
 * outcome, and is named in any failure through SCOPED_TRACE. The navigation tests copy the row's
 * state, let a mode choice or a Back or Next press change that copy, and compare it with the row's
 * result. Where a row also names a page, the page is derived from the changed state, so state and
 * page must agree. No state is shared between tests, so they can run in any order.
 */
#include "practical/practical_icons.h"
#include "practical/practical_pages.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using B = NavigationButton;
using M = DisplayMode;

// The heading flag is derived from the count, so a row can't claim headings while having none. The
// number is stored as given even then: Headings(false, 1, 0) yields no headings, none shown,
// number 1 and maximum 0.
HeadingState Headings(bool shown, int number, int count) {
    HeadingState h;
    h.MidashiFlg = count > 0;
    h.MidashiPrintFlg = shown;
    h.MidashiPrintNo = number;
    h.MaxMidashiPrintNo = count;
    return h;
}

// A question or sub-question of -1 means that no such number applies, as in the all-questions mode
// or while a heading is shown by sub-question.
PracticalPageState State(M mode, HeadingState headings, int question, int subQuestion) {
    return {mode, headings, question, subQuestion};
}

// When several modes are enabled the last one wins, in the order all, by question, by
// sub-question. With all three on, the selection is by sub-question and its first page is 1-1.
TEST(PracticalDisplayModes, TheLastEnabledModeIsSelectedAndItsFirstPageTested) {
    struct Row {
        const char* name;
        bool all, byQuestion, bySubQuestion;
        QList<M> modes;
        M selected;
        QString firstPage;
    };
    const Row rows[] = {
        {"all and by question",
         true,
         true,
         false,
         {M::All, M::ByQuestion},
         M::ByQuestion,
         u"html/q/mondai/1/index.html"_s},
        {"all three",
         true,
         true,
         true,
         {M::All, M::ByQuestion, M::BySubQuestion},
         M::BySubQuestion,
         u"html/q/setsumon/1-1/index.html"_s},
        {"all only", true, false, false, {M::All}, M::All, u"html/q/mondai/1/index.html"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PracticalModes modes =
            PracticalDisplayModes(row.all, row.byQuestion, row.bySubQuestion);
        EXPECT_EQ(modes.Modes, row.modes);
        EXPECT_EQ(modes.Selected, row.selected);
        // The path is asked for the mode that was returned, not the one in the row, so a wrong
        // selection also shows up as a wrong first page.
        EXPECT_EQ(FirstPagePath(modes.Selected), row.firstPage);
    }
    // With nothing enabled only the empty list is required; the selected mode is left unchecked.
    EXPECT_TRUE(PracticalDisplayModes(false, false, false).Modes.isEmpty());
}

// Changing the mode resets the numbers the new mode doesn't use. Going from sub-question 2-3 to by
// question keeps question 2 but drops the 3 to -1, and going on from there to by sub-question
// therefore starts at 2-1, not at 2-3.
TEST(PracticalPages, ModeSelectionSetsTheNumbersAndTheButtons) {
    struct Row {
        const char* name;
        PracticalPageState before;
        M mode;
        PracticalPageState after;
        bool buttons;
        // The page is a path and an anchor within it. The anchor is empty for the sub-question and
        // heading pages, each of which is a file of its own.
        QuestionPage page;
    };
    const HeadingState none = Headings(false, 1, 0);
    const Row rows[] = {
        {"all with headings starts at the first heading",
         State(M::BySubQuestion, Headings(false, 2, 3), 2, 3),
         M::All,
         State(M::All, Headings(true, 1, 3), -1, -1),
         false,
         {u"html/q/all/index.html"_s, u"midashi1"_s}},
        {"all without headings keeps -1 in the anchor",
         State(M::ByQuestion, none, 2, -1),
         M::All,
         State(M::All, none, -1, -1),
         false,
         {u"html/q/all/index.html"_s, u"t-1"_s}},
        {"by question from none starts at question 1",
         State(M::All, none, -1, -1),
         M::ByQuestion,
         State(M::ByQuestion, none, 1, -1),
         true,
         {u"html/q/mondai/1/index.html"_s, u"t1"_s}},
        {"by question keeps the question",
         State(M::BySubQuestion, none, 2, 3),
         M::ByQuestion,
         State(M::ByQuestion, none, 2, -1),
         true,
         {u"html/q/mondai/2/index.html"_s, u"t2"_s}},
        {"by sub-question starts at its first sub-question",
         State(M::ByQuestion, none, 2, -1),
         M::BySubQuestion,
         State(M::BySubQuestion, none, 2, 1),
         true,
         {u"html/q/setsumon/2-1/index.html"_s, QString()}},
        {"by sub-question on a heading clears both numbers",
         State(M::All, Headings(true, 1, 3), -1, -1),
         M::BySubQuestion,
         State(M::BySubQuestion, Headings(true, 1, 3), -1, -1),
         true,
         {u"html/q/midashi/1/index.html"_s, QString()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PracticalPageState state = row.before;
        const ModeChange change = SelectPracticalMode(row.mode, state);
        // The mode's wording comes from DisplayModeText itself, so this pins the prefix and that
        // the chosen mode is logged, not the wording of each mode.
        EXPECT_EQ(change.LogText,
                  u"KDMainZ：問題選択コンボボックスを変更＞"_s + DisplayModeText(row.mode));
        EXPECT_EQ(change.ButtonsEnabled, row.buttons);
        EXPECT_EQ(ShowPracticalPage(state), row.page);
        // Compared after the page was derived, so the expected state has to hold after both calls.
        EXPECT_EQ(state, row.after);
    }
}

// By question, the length of the counts list is what limits Next: with three entries, question 3
// is the last. The heading index is a single step before question 1, however many headings there
// are.
TEST(PracticalPages, BackAndNextByQuestion) {
    // Three questions; the heading index comes before the first.
    const QList<int> counts{2, 3, 1};
    struct Row {
        const char* name;
        PracticalPageState before;
        B button;
        PracticalPageState after;
    };
    const HeadingState headings = Headings(false, 1, 2);
    // Differs from the state above only in the shown flag. Back from question 1 turns the flag on
    // and leaves the question at 1, so Next merely turns it off again and lands on question 1, not
    // on 2.
    const HeadingState index = Headings(true, 1, 2);
    const HeadingState none = Headings(false, 1, 0);
    const Row rows[] = {
        {"back to the previous question", State(M::ByQuestion, headings, 2, -1), B::Back,
         State(M::ByQuestion, headings, 1, -1)},
        {"back from the first to the heading index", State(M::ByQuestion, headings, 1, -1), B::Back,
         State(M::ByQuestion, index, 1, -1)},
        {"back from the first without headings stays", State(M::ByQuestion, none, 1, -1), B::Back,
         State(M::ByQuestion, none, 1, -1)},
        {"next from the heading index to question 1", State(M::ByQuestion, index, 1, -1), B::Next,
         State(M::ByQuestion, headings, 1, -1)},
        {"next to the following question", State(M::ByQuestion, headings, 2, -1), B::Next,
         State(M::ByQuestion, headings, 3, -1)},
        {"next from the last stays", State(M::ByQuestion, headings, 3, -1), B::Next,
         State(M::ByQuestion, headings, 3, -1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PracticalPageState state = row.before;
        const QString log = StepPracticalPage(row.button, counts, state);
        // The press is logged even where the page stays, at the first question without headings
        // and at the last question.
        EXPECT_EQ(log, row.button == B::Back ? u"KDMainZ：前へボタン押下[問題別]"_s
                                             : u"KDMainZ：次へボタン押下[問題別]"_s);
        EXPECT_EQ(state, row.after);
    }
}

// The counts give the order 1-1, 1-2, 2-1, 2-2, 2-3, 3-1, with headings 1 to 3 before it, stepped
// through one at a time. Back from 2-1 needs the previous question's count, 2, to land on 1-2.
TEST(PracticalPages, BackAndNextBySubQuestion) {
    const QList<int> counts{2, 3, 1};
    struct Row {
        const char* name;
        PracticalPageState before;
        B button;
        PracticalPageState after;
        QuestionPage page;
    };
    // The heading number is 1 here, yet Back from 1-1 must reach heading 3: the step takes the
    // maximum, not the number last stored. In the other direction, Next from heading 3 hides the
    // headings but leaves their number at 3.
    const HeadingState off = Headings(false, 1, 3);
    const auto heading = [](int number) { return Headings(true, number, 3); };
    const Row rows[] = {
        {"back within a question",
         State(M::BySubQuestion, off, 2, 3),
         B::Back,
         State(M::BySubQuestion, off, 2, 2),
         {u"html/q/setsumon/2-2/index.html"_s, QString()}},
        {"back to the last sub-question of the previous question",
         State(M::BySubQuestion, off, 2, 1),
         B::Back,
         State(M::BySubQuestion, off, 1, 2),
         {u"html/q/setsumon/1-2/index.html"_s, QString()}},
        {"back from the first sub-question to the last heading",
         State(M::BySubQuestion, off, 1, 1),
         B::Back,
         State(M::BySubQuestion, heading(3), -1, -1),
         {u"html/q/midashi/3/index.html"_s, QString()}},
        {"back through the headings",
         State(M::BySubQuestion, heading(3), -1, -1),
         B::Back,
         State(M::BySubQuestion, heading(2), -1, -1),
         {u"html/q/midashi/2/index.html"_s, QString()}},
        {"back stops at the first heading",
         State(M::BySubQuestion, heading(1), -1, -1),
         B::Back,
         State(M::BySubQuestion, heading(1), -1, -1),
         {u"html/q/midashi/1/index.html"_s, QString()}},
        {"next to the following heading",
         State(M::BySubQuestion, heading(1), -1, -1),
         B::Next,
         State(M::BySubQuestion, heading(2), -1, -1),
         {u"html/q/midashi/2/index.html"_s, QString()}},
        {"next after the last heading to sub-question 1-1",
         State(M::BySubQuestion, heading(3), -1, -1),
         B::Next,
         State(M::BySubQuestion, Headings(false, 3, 3), 1, 1),
         {u"html/q/setsumon/1-1/index.html"_s, QString()}},
        {"next within a question",
         State(M::BySubQuestion, off, 1, 1),
         B::Next,
         State(M::BySubQuestion, off, 1, 2),
         {u"html/q/setsumon/1-2/index.html"_s, QString()}},
        {"next to the following question",
         State(M::BySubQuestion, off, 1, 2),
         B::Next,
         State(M::BySubQuestion, off, 2, 1),
         {u"html/q/setsumon/2-1/index.html"_s, QString()}},
        {"next at the very end stays",
         State(M::BySubQuestion, off, 3, 1),
         B::Next,
         State(M::BySubQuestion, off, 3, 1),
         {u"html/q/setsumon/3-1/index.html"_s, QString()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PracticalPageState state = row.before;
        const QString log = StepPracticalPage(row.button, counts, state);
        EXPECT_EQ(log, row.button == B::Back ? u"KDMainZ：前へボタン押下[設問別]"_s
                                             : u"KDMainZ：次へボタン押下[設問別]"_s);
        EXPECT_EQ(ShowPracticalPage(state), row.page);
        // While a heading is shown both question numbers must be -1; leaving the last heading sets
        // them to 1 and 1.
        EXPECT_EQ(state, row.after);
    }
}

TEST(PracticalPages, AllQuestionsModeIgnoresTheButtons) {
    // Question 1-1 would have a next page in either of the other modes, so an unchanged state
    // shows that the mode itself blocks the step. The empty text means there is nothing to log.
    PracticalPageState state = State(M::All, Headings(false, 1, 0), 1, 1);
    EXPECT_TRUE(StepPracticalPage(B::Next, {2, 3}, state).isEmpty());
    EXPECT_EQ(state, State(M::All, Headings(false, 1, 0), 1, 1));
}

TEST(PracticalIcons, EveryIconHasItsFileHintAndSize) {
    struct Row {
        QString id;
        // One icon may serve several controls: the minus and 100 percent icons are each used by
        // both the Mondai and the Shiagari control.
        QStringList controls;
        QString file;
        QString hint;
        // The sizes grow with the dots per inch, 120 / 96 = 1.25: 24 becomes 30, 20 becomes 25 and
        // 28 becomes 35. These all come out whole, so the rows don't depend on how a fraction is
        // rounded.
        QSize at96;
        QSize at120;
        IconPlace place;
    };
    const Row rows[] = {
        {u"01"_s,
         {u"LeftIconImg"_s},
         u"LeftBtn.png"_s,
         QString(),
         {24, 24},
         {30, 30},
         IconPlace::Keep},
        {u"03"_s,
         {u"ToiMimMaxImg"_s},
         u"MimBtn.png"_s,
         u"折りたたむ"_s,
         {20, 20},
         {25, 25},
         IconPlace::Keep},
        {u"06"_s,
         {u"ShiagariMimMaxImg"_s},
         u"MaxBtn.png"_s,
         u"展開"_s,
         {20, 20},
         {25, 25},
         IconPlace::Keep},
        {u"09"_s,
         {u"ShiagariMimMaxImg"_s},
         u"ShitaBtn.png"_s,
         u"ウィンドウを格納"_s,
         {20, 20},
         {25, 25},
         IconPlace::Keep},
        {u"11"_s,
         {u"PrintImg"_s},
         u"DownImg.png"_s,
         u"画面の下側に折りたたむ"_s,
         {20, 20},
         {25, 25},
         IconPlace::PrintImgAtRight},
        {u"12"_s,
         {u"PrintImg"_s},
         u"RightImg.png"_s,
         u"画面の左側に固定する"_s,
         {20, 20},
         {25, 25},
         IconPlace::PrintImgAtRight},
        {u"14"_s,
         {u"MondaiMinusImg"_s, u"ShiagariMinusImg"_s},
         u"minus.png"_s,
         QString(),
         {20, 20},
         {25, 25},
         IconPlace::Keep},
        {u"16"_s,
         {u"Mondai100Img"_s, u"Shiagari100Img"_s},
         u"percent100.png"_s,
         QString(),
         {28, 20},
         {35, 25},
         IconPlace::Keep},
        {u"19"_s,
         {u"Page1Img"_s},
         u"page1_on.png"_s,
         QString(),
         {20, 20},
         {25, 25},
         IconPlace::Keep},
        {u"23"_s,
         {u"WindowImg"_s},
         u"PosAuto.png"_s,
         u"各ウインドウを並べて配置"_s,
         {24, 24},
         {30, 30},
         IconPlace::Keep},
        {u"24"_s,
         {u"WindowImg"_s},
         u"PosManu.png"_s,
         u"各ウインドウを重ねて配置"_s,
         {24, 24},
         {30, 30},
         IconPlace::Keep},
        {u"25"_s,
         {u"FolderImg"_s},
         u"ZFolder.png"_s,
         QString(),
         {24, 24},
         {30, 30},
         IconPlace::Keep},
        {u"26"_s,
         {u"ShiagariOutBtn"_s},
         u"UeBtn.png"_s,
         u"ウィンドウを分離"_s,
         {20, 20},
         {25, 25},
         IconPlace::LeftOfShiagariMimMaxImg},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id.toStdString());
        const std::optional<IconSpec> icon = PracticalIcon(row.id);
        // An unknown id has to end the test here, because the lines below read through the
        // optional.
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->Controls, row.controls);
        EXPECT_EQ(icon->File, row.file);
        EXPECT_EQ(icon->Hint, row.hint);
        EXPECT_EQ(icon->Place, row.place);
        EXPECT_EQ(IconPixelSize(icon->Size, MetricsForDpi(96)), row.at96);
        EXPECT_EQ(IconPixelSize(icon->Size, MetricsForDpi(120)), row.at120);
    }
    EXPECT_FALSE(PracticalIcon(u"27"_s).has_value());
    // Ids are matched as text with their leading zero: "01" is known, "1" is not.
    EXPECT_FALSE(PracticalIcon(u"1"_s).has_value());
}

}  // namespace
}  // namespace kd
