/*
 * Works out the moves through a test as plain values, without touching the window.
 * NavigationButtonStep turns a button press into a step, which tells what to select or show and
 * carries the new heading state. ShowPage turns a selection into a page request and records the
 * numbers shown in NavigationState; VisibleRows takes such numbers to choose the answer rows.
 * ChangeMode clears them, so the next ShowPage treats its question as new.
 */
#include "knowledge/question_navigation.h"

#include "knowledge/answer_sheet.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Both numbers are 1-based; SubQuestion is -1 for the question as a whole.
struct PageTarget {
    int Question = 1;
    int SubQuestion = -1;
};

// Grouped, entry {1, 2} becomes question 2, sub-question 3. Ungrouped, every entry belongs to
// question 1, so {4, -1} becomes its sub-question 5.
PageTarget TargetOf(const QuestionList& list, ListEntry entry) {
    if (!list.Grouped)
        return {1, entry.Top + 1};
    return {entry.Top + 1, entry.Child < 0 ? -1 : entry.Child + 1};
}

// The entry after `entry` in tree order, when there is one.
std::optional<ListEntry> EntryAfter(const QuestionList& list, ListEntry entry) {
    // Depth first: a question leads to its first child, a child to the next one, and the last
    // child to the next question.
    if (entry.Child < 0 && list.ChildCount(entry.Top) > 0)
        return ListEntry{entry.Top, 0};
    if (entry.Child >= 0 && entry.Child + 1 < list.ChildCount(entry.Top))
        return ListEntry{entry.Top, entry.Child + 1};
    if (entry.Top + 1 < list.TopCount())
        return ListEntry{entry.Top + 1, -1};
    return std::nullopt;
}

// Stays on the level of the entry: the first child of a question has no previous sibling, even
// when an earlier question exists. BySubQuestionStep handles that crossing itself.
std::optional<ListEntry> PreviousSibling(ListEntry entry) {
    if (entry.Child > 0)
        return ListEntry{entry.Top, entry.Child - 1};
    if (entry.Child < 0 && entry.Top > 0)
        return ListEntry{entry.Top - 1, -1};
    return std::nullopt;
}

std::optional<ListEntry> NextSibling(const QuestionList& list, ListEntry entry) {
    if (entry.Child >= 0) {
        if (entry.Child + 1 < list.ChildCount(entry.Top))
            return ListEntry{entry.Top, entry.Child + 1};
        return std::nullopt;
    }
    if (entry.Top + 1 < list.TopCount())
        return ListEntry{entry.Top + 1, -1};
    return std::nullopt;
}

// Headings arrive as a copy; the changes count only once the caller takes over step.Headings. At
// either end of the list the step stays Nothing but still carries its log text.
NavigationStep ByQuestionStep(const QuestionList& list, ListEntry selected, HeadingState headings,
                              NavigationButton button) {
    // A selected sub-question counts as its question, so the buttons move by whole questions.
    const ListEntry node{selected.Top, -1};
    NavigationStep step;
    if (button == NavigationButton::Back) {
        step.LogText = u"KDMainT：知識試験：問題別表示：前へボタン押下"_s;
        if (node.Top > 0) {
            step.What = NavigationStep::Kind::Select;
            step.Entry = {node.Top - 1, -1};
        } else if (headings.MidashiFlg) {
            headings.MidashiPrintFlg = true;
            step.What = NavigationStep::Kind::ShowPage;
        }
    } else {
        step.LogText = u"KDMainT：知識試験：問題別表示：次へボタン押下"_s;
        if (headings.MidashiPrintFlg) {
            headings.MidashiPrintFlg = false;
            // The first entry may still be selected behind the heading, and selecting it again
            // normally would then show nothing new.
            step.What = NavigationStep::Kind::SelectFirstAnew;
        } else if (node.Top + 1 < list.TopCount()) {
            step.What = NavigationStep::Kind::Select;
            step.Entry = {node.Top + 1, -1};
        }
    }
    step.Headings = headings;
    return step;
}

NavigationStep BySubQuestionStep(const QuestionList& list, ListEntry selected,
                                 HeadingState headings, NavigationButton button) {
    ListEntry node = selected;
    // A selected question stands for its first sub-question, so with {0, -1} selected, Next goes
    // on to {0, 1}. Ungrouped entries have no children and are used as they are.
    if (list.Grouped && selected.Child < 0)
        node = EntryAfter(list, selected).value_or(selected);
    NavigationStep step;
    if (button == NavigationButton::Back) {
        step.LogText = u"KDMainT：知識試験：設問別表示：前へボタン押下"_s;
        if (const auto previous = PreviousSibling(node)) {
            step.What = NavigationStep::Kind::Select;
            step.Entry = *previous;
        } else if (node.Child >= 0 && node.Top > 0) {
            // Back from a first sub-question goes to the last one of the question before: with
            // counts 3 and 2, {1, 0} leads to {0, 2}.
            const int children = list.ChildCount(node.Top - 1);
            step.What = NavigationStep::Kind::Select;
            step.Entry = {node.Top - 1, children > 0 ? children - 1 : -1};
        } else if (headings.MidashiFlg) {
            // Coming from the questions, the last heading is shown first; further presses count
            // down and stay at 1. With three headings that is 3, 2, 1, 1.
            if (!headings.MidashiPrintFlg)
                headings.MidashiPrintNo = headings.MaxMidashiPrintNo;
            else if (headings.MidashiPrintNo > 1)
                --headings.MidashiPrintNo;
            headings.MidashiPrintFlg = true;
            step.What = NavigationStep::Kind::ShowPage;
        }
    } else {
        step.LogText = u"KDMainT：知識試験：設問別表示：次へボタン押下"_s;
        if (headings.MidashiPrintFlg) {
            // Next runs through the remaining headings before it leaves them for the first entry.
            if (headings.MidashiPrintNo < headings.MaxMidashiPrintNo) {
                ++headings.MidashiPrintNo;
                step.What = NavigationStep::Kind::ShowPage;
            } else {
                headings.MidashiPrintFlg = false;
                step.What = NavigationStep::Kind::SelectFirstAnew;
            }
        } else if (const auto next = NextSibling(list, node)) {
            step.What = NavigationStep::Kind::Select;
            step.Entry = *next;
        } else if (node.Child >= 0 && node.Top + 1 < list.TopCount()) {
            // After the last sub-question comes the first one of the next question, or the
            // question entry itself if it has none: with counts 3 and 2, {0, 2} leads to {1, 0}.
            const ListEntry parentNext{node.Top + 1, -1};
            step.What = NavigationStep::Kind::Select;
            step.Entry =
                list.ChildCount(parentNext.Top) > 0 ? ListEntry{parentNext.Top, 0} : parentNext;
        }
    }
    step.Headings = headings;
    return step;
}

}  // namespace

int QuestionList::TopCount() const {
    if (Grouped)
        return int(SetumonSuList.size());
    // Ungrouped, only the first count matters; an empty list has no entries.
    return SetumonSuList.isEmpty() ? 0 : SetumonSuList.first();
}

int QuestionList::ChildCount(int top) const {
    // Out-of-range positions give 0, so callers can ask without checking first.
    if (!Grouped || top < 0 || top >= SetumonSuList.size())
        return 0;
    return SetumonSuList[top];
}

bool EntryAnswered(const QuestionList& list, ListEntry entry, const QStringList& answers) {
    const auto answered = [&](int ordinal) {
        // Ordinals count from 1. One beyond the stored answers is taken as unanswered instead of
        // reading past the list.
        return ordinal >= 1 && ordinal <= answers.size() && IsListAnswered(answers[ordinal - 1]);
    };
    if (!list.Grouped)
        return answered(entry.Top + 1);
    const int n = entry.Top + 1;
    if (entry.Child >= 0)
        return answered(SubQuestionOrdinal(list.SetumonSuList, n, entry.Child + 1));
    return ListAnsweredCount(list.SetumonSuList, answers, n) == list.ChildCount(entry.Top);
}

// The modes differ in what they skip: "All" navigates on each call, ByQuestion leaves the rows
// alone within a question, and BySubQuestion asks for nothing if the same sub-question is already
// shown.
PageRequest ShowPage(const QuestionList& list, ListEntry selected, NavigationState& state) {
    const PageTarget target = TargetOf(list, selected);
    const int q = target.Question;
    int s = target.SubQuestion;
    const bool heading = state.Headings.MidashiPrintFlg;
    PageRequest request;
    const auto navigate = [&](int question, int subQuestion) {
        const QuestionPage page =
            QuestionPageAddress(state.Mode, state.Headings, question, subQuestion);
        request.Navigate = true;
        request.Page = page.Page;
        request.Fragment = page.Fragment;
    };
    switch (state.Mode) {
        case DisplayMode::All:
            navigate(q, s);
            state.SelectToiNo = q;
            state.SelectSetuNo = s;
            break;
        case DisplayMode::ByQuestion:
            navigate(q, s);
            if (heading) {
                // No question is shown on a heading, so the first one selected afterwards differs
                // from -1 and refreshes the rows.
                state.SelectToiNo = state.SelectSetuNo = -1;
                break;
            }
            // Must be compared before SelectToiNo is overwritten below.
            request.RowVisibility = q != state.SelectToiNo;
            state.SelectToiNo = q;
            state.SelectSetuNo = s;
            break;
        case DisplayMode::BySubQuestion:
            if (heading) {
                navigate(q, s);
                state.SelectToiNo = state.SelectSetuNo = -1;
                break;
            }
            // A question entry selected again keeps the sub-question shown.
            if (q == state.SelectToiNo && s == -1)
                s = state.SelectSetuNo;
            if (q != state.SelectToiNo || s != state.SelectSetuNo) {
                navigate(q, s);
                request.RowVisibility = true;
                state.SelectToiNo = q;
                state.SelectSetuNo = s;
            }
            break;
    }
    return request;
}

// Each question takes one row for itself, followed by one per sub-question. Counts 3 and 2 give
// rows 1 to 4 and 5 to 7, so sub-question 2 of question 2 shows rows 5 and 7. A negative
// selectSetuNo shows the first sub-question; a selectToiNo of -1 shows no rows outside "All".
QList<int> VisibleRows(const QList<int>& setumonSuList, DisplayMode mode, int selectToiNo,
                       int selectSetuNo) {
    QList<int> rows;
    int row = 1;
    for (int n = 1; n <= setumonSuList.size(); ++n) {
        const int subQuestions = setumonSuList[n - 1];
        const bool thisQuestion = n == selectToiNo;
        if (mode == DisplayMode::All || thisQuestion)
            rows.append(row);
        for (int m = 1; m <= subQuestions; ++m) {
            const bool shown = mode == DisplayMode::All ||
                               (thisQuestion && (mode == DisplayMode::ByQuestion ||
                                                 m == (selectSetuNo < 0 ? 1 : selectSetuNo)));
            if (shown)
                rows.append(row + m);
        }
        row += 1 + subQuestions;
    }
    return rows;
}

int SheetScrollRow(const QuestionList& list, ListEntry selected) {
    if (!list.Grouped)
        return selected.Top;
    // Skips the rows of the questions before: with counts 3 and 2, entry {1, 1} gives 4 + 1 + 1 =
    // 6, the seventh row.
    int row = 0;
    for (int top = 0; top < selected.Top && top < list.SetumonSuList.size(); ++top)
        row += 1 + list.SetumonSuList[top];
    return selected.Child < 0 ? row : row + 1 + selected.Child;
}

NavigationStep NavigationButtonStep(const QuestionList& list, DisplayMode mode, ListEntry selected,
                                    const HeadingState& headings, NavigationButton button) {
    switch (mode) {
        case DisplayMode::All:
            break;
        case DisplayMode::ByQuestion:
            return ByQuestionStep(list, selected, headings, button);
        case DisplayMode::BySubQuestion:
            return BySubQuestionStep(list, selected, headings, button);
    }
    NavigationStep nothing;
    // Passes the headings through unchanged, so the caller can store them after any step.
    nothing.Headings = headings;
    return nothing;
}

ModeChange ChangeMode(DisplayMode mode, NavigationState& state) {
    state.Mode = mode;
    if (mode == DisplayMode::All && state.Headings.MidashiFlg) {
        state.Headings.MidashiPrintFlg = true;
        state.Headings.MidashiPrintNo = 1;
    }
    // Makes the next ShowPage see a change even if the same entry stays selected.
    state.SelectToiNo = state.SelectSetuNo = -1;
    switch (mode) {
        case DisplayMode::All:
            return {u"KDMainT：知識試験：全問表示を選択"_s, false};
        case DisplayMode::ByQuestion:
            return {u"KDMainT：知識試験：問題表示を選択"_s, true};
        case DisplayMode::BySubQuestion:
            return {u"KDMainT：知識試験：設問表示を選択"_s, true};
    }
    return {};
}

}  // namespace kd
