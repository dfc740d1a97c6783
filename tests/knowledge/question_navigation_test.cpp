/*
 * Checks the rules that decide where the test window goes next, as plain functions on values
 * without a window. A button press is turned into a NavigationStep from the mode, the selected
 * entry and the heading state; ShowPage then turns an entry into a page request and updates the
 * remembered position. From that position follow the visible answer rows, while the entry gives
 * the scroll row and the colour in the list. List entries count from 0 with -1 for the question
 * itself, but the remembered numbers, the pages and the anchors count from 1.
 */
#include "knowledge/question_navigation.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using Kind = NavigationStep::Kind;

// Questions with 2, 3 and 2 sub-questions: rows 1 | 2 3 | 4 | 5 6 7 | 8 | 9 10.
const QuestionList kGrouped{true, {2, 3, 2}};
// Sub-questions 1-1 .. 1-3 as a flat list.
const QuestionList kUngrouped{false, {3}};

// The values stand for: headings exist, a heading is shown now, its number, and how many there
// are. The number is kept while no heading is shown.
const HeadingState kNoHeadings{};
const HeadingState kThreeHeadings{true, false, 1, 3};
HeadingState Showing(int number) {
    return {true, true, number, 3};
}

const QString kQBack = u"KDMainT：知識試験：問題別表示：前へボタン押下"_s;
const QString kQNext = u"KDMainT：知識試験：問題別表示：次へボタン押下"_s;
const QString kSBack = u"KDMainT：知識試験：設問別表示：前へボタン押下"_s;
const QString kSNext = u"KDMainT：知識試験：設問別表示：次へボタン押下"_s;

TEST(TestWindowNavigationButtons, FollowTheRulesOfEachModeAndLayout) {
    struct Row {
        const char* name;
        QuestionList list;
        DisplayMode mode;
        ListEntry selected;
        HeadingState headings;
        NavigationButton button;
        Kind what;
        // Compared for Kind::Select only; the other rows leave it empty.
        ListEntry entry;
        HeadingState after;
        QString log;
    };
    const auto B = NavigationButton::Back;
    const auto N = NavigationButton::Next;
    const auto Q = DisplayMode::ByQuestion;
    const auto S = DisplayMode::BySubQuestion;
    // In sub-question mode a selected question stands for its first sub-question: from {1, -1},
    // which is 2-1, Next gives 2-2 and Back gives 1-2. Headings come one by one before 1-1, so
    // Back from there shows heading 3, and Back on heading 1 shows heading 1 again instead of
    // doing nothing. In question mode all headings share one page: Back from question 1 shows
    // number 1, and a single Next leaves it although there are 3. A shown heading decides the
    // step, not the selected entry.
    const Row rows[] = {
        {"sub: question 2 selected, next is 2-2",
         kGrouped,
         S,
         {1, -1},
         kNoHeadings,
         N,
         Kind::Select,
         {1, 1},
         kNoHeadings,
         kSNext},
        {"sub: question 2 selected, back is the last of question 1",
         kGrouped,
         S,
         {1, -1},
         kNoHeadings,
         B,
         Kind::Select,
         {0, 1},
         kNoHeadings,
         kSBack},
        {"sub: 2-2 back is 2-1",
         kGrouped,
         S,
         {1, 1},
         kNoHeadings,
         B,
         Kind::Select,
         {1, 0},
         kNoHeadings,
         kSBack},
        {"sub: the last of question 2, next is 3-1",
         kGrouped,
         S,
         {1, 2},
         kNoHeadings,
         N,
         Kind::Select,
         {2, 0},
         kNoHeadings,
         kSNext},
        {"sub: the last sub-question, next does nothing",
         kGrouped,
         S,
         {2, 1},
         kNoHeadings,
         N,
         Kind::Nothing,
         {},
         kNoHeadings,
         kSNext},
        {"sub: 1-1 back without headings does nothing",
         kGrouped,
         S,
         {0, 0},
         kNoHeadings,
         B,
         Kind::Nothing,
         {},
         kNoHeadings,
         kSBack},
        {"sub: 1-1 back shows the last heading",
         kGrouped,
         S,
         {0, 0},
         kThreeHeadings,
         B,
         Kind::ShowPage,
         {},
         Showing(3),
         kSBack},
        {"sub: heading 3 back shows heading 2",
         kGrouped,
         S,
         {0, -1},
         Showing(3),
         B,
         Kind::ShowPage,
         {},
         Showing(2),
         kSBack},
        {"sub: heading 1 back stays",
         kGrouped,
         S,
         {0, -1},
         Showing(1),
         B,
         Kind::ShowPage,
         {},
         Showing(1),
         kSBack},
        {"sub: heading 1 next shows heading 2",
         kGrouped,
         S,
         {0, -1},
         Showing(1),
         N,
         Kind::ShowPage,
         {},
         Showing(2),
         kSNext},
        {"sub: the last heading, next shows the first question anew",
         kGrouped,
         S,
         {0, -1},
         Showing(3),
         N,
         Kind::SelectFirstAnew,
         {},
         {true, false, 3, 3},
         kSNext},
        {"sub ungrouped: 1-2 back is 1-1",
         kUngrouped,
         S,
         {1, -1},
         kNoHeadings,
         B,
         Kind::Select,
         {0, -1},
         kNoHeadings,
         kSBack},
        {"sub ungrouped: 1-3 next does nothing",
         kUngrouped,
         S,
         {2, -1},
         kNoHeadings,
         N,
         Kind::Nothing,
         {},
         kNoHeadings,
         kSNext},
        {"sub ungrouped: 1-1 back shows the last heading",
         kUngrouped,
         S,
         {0, -1},
         kThreeHeadings,
         B,
         Kind::ShowPage,
         {},
         Showing(3),
         kSBack},
        {"question: 2-2 back is question 1",
         kGrouped,
         Q,
         {1, 1},
         kNoHeadings,
         B,
         Kind::Select,
         {0, -1},
         kNoHeadings,
         kQBack},
        {"question: 1-2 next is question 2",
         kGrouped,
         Q,
         {0, 1},
         kNoHeadings,
         N,
         Kind::Select,
         {1, -1},
         kNoHeadings,
         kQNext},
        {"question: the last question, next does nothing",
         kGrouped,
         Q,
         {2, 0},
         kNoHeadings,
         N,
         Kind::Nothing,
         {},
         kNoHeadings,
         kQNext},
        {"question: question 1 back without headings does nothing",
         kGrouped,
         Q,
         {0, -1},
         kNoHeadings,
         B,
         Kind::Nothing,
         {},
         kNoHeadings,
         kQBack},
        {"question: question 1 back shows the headings page",
         kGrouped,
         Q,
         {0, 0},
         kThreeHeadings,
         B,
         Kind::ShowPage,
         {},
         Showing(1),
         kQBack},
        {"question: headings shown, next shows the first question anew",
         kGrouped,
         Q,
         {0, -1},
         Showing(1),
         N,
         Kind::SelectFirstAnew,
         {},
         kThreeHeadings,
         kQNext},
        {"question ungrouped: 1-1 next is 1-2",
         kUngrouped,
         Q,
         {0, -1},
         kNoHeadings,
         N,
         Kind::Select,
         {1, -1},
         kNoHeadings,
         kQNext},
        {"all questions: the buttons do nothing",
         kGrouped,
         DisplayMode::All,
         {1, 0},
         kThreeHeadings,
         N,
         Kind::Nothing,
         {},
         kThreeHeadings,
         QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const NavigationStep step =
            NavigationButtonStep(row.list, row.mode, row.selected, row.headings, row.button);
        EXPECT_EQ(step.What, row.what);
        if (row.what == Kind::Select)
            EXPECT_EQ(step.Entry, row.entry);
        // Checked for every kind of step: a press that does nothing must hand the headings back
        // unchanged, and it is still logged except in the mode for all questions, where the text
        // is empty.
        EXPECT_EQ(step.Headings, row.after);
        EXPECT_EQ(step.LogText, row.log);
    }
}

TEST(TestWindowShowPage, AddressesThePageOfTheModeAndKeepsThePosition) {
    struct Row {
        const char* name;
        QuestionList list;
        NavigationState before;
        ListEntry selected;
        // In order: whether a page is to be shown, its path, the anchor in it, and whether the
        // answer rows have to be set anew. The default value asks for nothing.
        PageRequest request;
        // The question and sub-question numbers expected in the state after the call.
        int toi;
        int setu;
    };
    const auto state = [](DisplayMode mode, HeadingState headings, int toi, int setu) {
        return NavigationState{mode, headings, toi, setu};
    };
    const auto A = DisplayMode::All;
    const auto Q = DisplayMode::ByQuestion;
    const auto S = DisplayMode::BySubQuestion;
    // With all questions on one page the path stays the same and only the anchor moves; even for a
    // heading the position follows the entry, so {1, 2} is stored as 2 and 3. In the other modes a
    // heading page resets both numbers to -1, and from -1 the next question counts as new and sets
    // its rows. A question entry in sub-question mode opens page 2-1 but stores -1 as the
    // sub-question. Chosen again while 2-3 is shown, it asks for no page and keeps 2 and 3. In an
    // ungrouped list the question is 1 and the entry gives the sub-question.
    const Row rows[] = {
        {"all: a heading goes to its anchor",
         kGrouped,
         state(A, Showing(1), -1, -1),
         {1, 2},
         {true, u"html/q/all/index.html"_s, u"midashi1"_s, false},
         2,
         3},
        {"all: a sub-question",
         kGrouped,
         state(A, kNoHeadings, -1, -1),
         {1, 2},
         {true, u"html/q/all/index.html"_s, u"t2s3"_s, false},
         2,
         3},
        {"all: a question",
         kGrouped,
         state(A, kNoHeadings, 1, 1),
         {2, -1},
         {true, u"html/q/all/index.html"_s, u"t3"_s, false},
         3,
         -1},
        {"all ungrouped: entry 2",
         kUngrouped,
         state(A, kNoHeadings, -1, -1),
         {1, -1},
         {true, u"html/q/all/index.html"_s, u"t1s2"_s, false},
         1,
         2},
        {"question: the headings page",
         kGrouped,
         state(Q, Showing(1), 2, 1),
         {1, 0},
         {true, u"html/q/midashi/all/index.html"_s, QString(), false},
         -1,
         -1},
        {"question: a new question shows its rows",
         kGrouped,
         state(Q, kNoHeadings, -1, -1),
         {1, 0},
         {true, u"html/q/mondai/2/index.html"_s, u"t2s1"_s, true},
         2,
         1},
        {"question: the same question keeps its rows",
         kGrouped,
         state(Q, kNoHeadings, 2, 1),
         {1, 1},
         {true, u"html/q/mondai/2/index.html"_s, u"t2s2"_s, false},
         2,
         2},
        {"sub: heading 2",
         kGrouped,
         state(S, Showing(2), 1, 1),
         {0, 0},
         {true, u"html/q/midashi/2/index.html"_s, QString(), false},
         -1,
         -1},
        {"sub: a question entry shows its first sub-question",
         kGrouped,
         state(S, kNoHeadings, -1, -1),
         {1, -1},
         {true, u"html/q/setsumon/2-1/index.html"_s, QString(), true},
         2,
         -1},
        {"sub: the question entry again keeps the sub-question",
         kGrouped,
         state(S, kNoHeadings, 2, 3),
         {1, -1},
         {},
         2,
         3},
        {"sub: another sub-question",
         kGrouped,
         state(S, kNoHeadings, 2, 2),
         {1, 2},
         {true, u"html/q/setsumon/2-3/index.html"_s, QString(), true},
         2,
         3},
        {"sub ungrouped: entry 3",
         kUngrouped,
         state(S, kNoHeadings, -1, -1),
         {2, -1},
         {true, u"html/q/setsumon/1-3/index.html"_s, QString(), true},
         1,
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // ShowPage changes the state it is given, so each row works on its own copy and the
        // numbers are read after the call.
        NavigationState navigation = row.before;
        EXPECT_EQ(ShowPage(row.list, row.selected, navigation), row.request);
        EXPECT_EQ(navigation.SelectToiNo, row.toi);
        EXPECT_EQ(navigation.SelectSetuNo, row.setu);
    }
}

TEST(TestWindowAnswerRows, EachModeShowsItsRowsAndScrollsToTheEntry) {
    const QList<int> counts{2, 3, 2};
    // Each question takes one row for itself and one per sub-question, counted from 1. Question 2
    // has row 4 and its sub-questions rows 5 to 7, so 2-3 shows rows 4 and 7.
    EXPECT_EQ(VisibleRows(counts, DisplayMode::All, -1, -1),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(VisibleRows(counts, DisplayMode::ByQuestion, 2, 1), (QList<int>{4, 5, 6, 7}));
    EXPECT_EQ(VisibleRows(counts, DisplayMode::BySubQuestion, 2, 3), (QList<int>{4, 7}));
    // -1 is what ShowPage stores when a question entry opened its first sub-question, so that
    // sub-question's row 5 must be visible.
    EXPECT_EQ(VisibleRows(counts, DisplayMode::BySubQuestion, 2, -1), (QList<int>{4, 5}));
    EXPECT_TRUE(VisibleRows(counts, DisplayMode::ByQuestion, -1, -1).isEmpty())
        << "a headings page shows no question";

    // Scroll rows count from 0, one less than the row numbers above: entry {2, 1} is sub-question
    // 3-2 in row 10 and gives 9. An ungrouped list has no question rows, so its third entry gives
    // 2.
    EXPECT_EQ(SheetScrollRow(kGrouped, {0, -1}), 0);
    EXPECT_EQ(SheetScrollRow(kGrouped, {1, -1}), 3);
    EXPECT_EQ(SheetScrollRow(kGrouped, {1, 0}), 4);
    EXPECT_EQ(SheetScrollRow(kGrouped, {2, 1}), 9);
    EXPECT_EQ(SheetScrollRow(kUngrouped, {2, -1}), 2);
}

TEST(TestWindowQuestionListColours, EntriesTurnBlackWhenAnswered) {
    const QuestionList grouped{true, {2, 1}};
    // A text other than "1".."5" counts as answered in the list.
    const QStringList answers{u"2"_s, QString(), u"x"_s};
    // A question counts as answered only when all of its sub-questions are: 1-1 has an answer and
    // 1-2 has none, so question 1 is still open. Question 2 starts at the third answer, after the
    // two of question 1.
    EXPECT_FALSE(EntryAnswered(grouped, {0, -1}, answers));
    EXPECT_TRUE(EntryAnswered(grouped, {0, 0}, answers));
    EXPECT_FALSE(EntryAnswered(grouped, {0, 1}, answers));
    EXPECT_TRUE(EntryAnswered(grouped, {1, -1}, answers));
    EXPECT_TRUE(EntryAnswered(grouped, {1, 0}, answers));

    const QuestionList ungrouped{false, {3}};
    // One field shorter than the list, so the third entry has no answer to look up and must count
    // as open.
    const QStringList flat{QString(), u"1"_s};
    EXPECT_FALSE(EntryAnswered(ungrouped, {0, -1}, flat));
    EXPECT_TRUE(EntryAnswered(ungrouped, {1, -1}, flat));
    EXPECT_FALSE(EntryAnswered(ungrouped, {2, -1}, flat)) << "past the end of the answers";
}

TEST(TestWindowDisplayModes, ListAndFirstPage) {
    // The flags stand for all questions, by question and by sub-question, and the list keeps that
    // order.
    EXPECT_EQ(EnabledDisplayModes(true, false, true),
              (QList<DisplayMode>{DisplayMode::All, DisplayMode::BySubQuestion}));
    EXPECT_TRUE(EnabledDisplayModes(false, false, false).isEmpty());
    EXPECT_EQ(FirstPagePath(DisplayMode::BySubQuestion), u"html/q/setsumon/1-1/index.html"_s);
    EXPECT_EQ(FirstPagePath(DisplayMode::ByQuestion), u"html/q/mondai/1/index.html"_s);
    // The mode for all questions begins with the page of question 1, the same as the mode by
    // question, and not with html/q/all.
    EXPECT_EQ(FirstPagePath(DisplayMode::All), u"html/q/mondai/1/index.html"_s);
    EXPECT_EQ(DisplayModeFromText(u"設問別"_s), DisplayMode::BySubQuestion);
    // A text that is only the beginning of a mode's name gives no mode.
    EXPECT_FALSE(DisplayModeFromText(u"設問"_s).has_value());
}

TEST(TestWindowModeChange, AllQuestionsStartsAgainAtTheFirstHeading) {
    // Starts on heading 3 with a position of 2-2, so every value that the change has to reset
    // differs from its target.
    NavigationState state{DisplayMode::BySubQuestion, Showing(3), 2, 2};
    const ModeChange all = ChangeMode(DisplayMode::All, state);
    EXPECT_EQ(all.LogText, u"KDMainT：知識試験：全問表示を選択"_s);
    // Fits the button rules above, where a press in this mode does nothing.
    EXPECT_FALSE(all.ButtonsEnabled);
    EXPECT_EQ(state.Headings, Showing(1));
    // With both numbers at -1 no earlier position is left that the next page could be taken to
    // continue.
    EXPECT_EQ(state.SelectToiNo, -1);
    EXPECT_EQ(state.SelectSetuNo, -1);

    // The way back, with headings that exist but are not shown: the change must leave them as they
    // are, and the buttons work again.
    NavigationState sub{DisplayMode::All, kThreeHeadings, 1, 1};
    const ModeChange bySub = ChangeMode(DisplayMode::BySubQuestion, sub);
    EXPECT_EQ(bySub.LogText, u"KDMainT：知識試験：設問表示を選択"_s);
    EXPECT_TRUE(bySub.ButtonsEnabled);
    EXPECT_EQ(sub.Headings, kThreeHeadings) << "only all questions switches the headings on";
    EXPECT_EQ(ChangeMode(DisplayMode::ByQuestion, sub).LogText,
              u"KDMainT：知識試験：問題表示を選択"_s);
}

}  // namespace
}  // namespace kd
