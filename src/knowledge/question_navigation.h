// How the knowledge test window moves through a test: the question list, the page each entry
// shows in each display mode, the back and next buttons, and which answer rows are shown.
#pragma once

#include "knowledge/question_pages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

// The question list. Grouped: one top-level entry per question, with one child per
// sub-question. Ungrouped: one top-level entry per sub-question of question 1.
struct QuestionList {
    bool Grouped = true;
    QList<int> SetumonSuList;

    int TopCount() const;
    int ChildCount(int top) const;
};

// An entry by position: Top is 0-based among the top-level entries, Child 0-based among its
// children or -1 for the top-level entry itself.
struct ListEntry {
    int Top = 0;
    int Child = -1;
    friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

// Grouped: red until every sub-question of a question entry, or the sub-question of a child
// entry, has an answer that is not empty. Ungrouped: entry p follows answer p + 1.
bool EntryAnswered(const QuestionList& list, ListEntry entry, const QStringList& answers);

struct NavigationState {
    DisplayMode Mode = DisplayMode::All;
    HeadingState Headings;
    int SelectToiNo = -1;  // question shown, -1 none
    int SelectSetuNo = 1;  // sub-question shown, -1 the question as a whole
};

// What Show page asks of the window.
struct PageRequest {
    bool Navigate = false;
    QString Page;      // relative to the part folder: "html/q/mondai/2/index.html"
    QString Fragment;  // without "#", empty for none
    bool RowVisibility = false;
    friend bool operator==(const PageRequest&, const PageRequest&) = default;
};

// Show page for the selected entry; updates SelectToiNo and SelectSetuNo.
PageRequest ShowPage(const QuestionList& list, ListEntry selected, NavigationState& state);

// The 1-based answer-sheet rows shown, top to bottom.
QList<int> VisibleRows(const QList<int>& setumonSuList, DisplayMode mode, int selectToiNo,
                       int selectSetuNo);

// "全問": the 0-based position among the used rows of the row scrolled to the top.
int SheetScrollRow(const QuestionList& list, ListEntry selected);

enum class NavigationButton { Back, Next };

struct NavigationStep {
    enum class Kind {
        Nothing,
        Select,           // select Entry, which shows its page
        SelectFirstAnew,  // select the first entry and handle it even when already selected
        ShowPage,         // Show page for the current selection
    };
    Kind What = Kind::Nothing;
    ListEntry Entry;
    HeadingState Headings;  // the heading state after the step
    QString LogText;        // empty when nothing is logged
};

// BackBtn and NextBtn in "問題別" and "設問別"; "全問" does nothing (the buttons are disabled).
NavigationStep NavigationButtonStep(const QuestionList& list, DisplayMode mode, ListEntry selected,
                                    const HeadingState& headings, NavigationButton button);

// The candidate picks a mode of PrintCmb.
struct ModeChange {
    QString LogText;
    bool ButtonsEnabled = false;  // BackBtn and NextBtn
};
// Updates the headings ("全問" starts again at the first heading) and the selection numbers.
ModeChange ChangeMode(DisplayMode mode, NavigationState& state);

}  // namespace kd
