// How the practical test window moves through its question pages: the display mode chosen in
// PrintCmb, the back and next buttons of "問題別" and "設問別", and the page each state shows.
#pragma once

#include "knowledge/question_navigation.h"
#include "knowledge/question_pages.h"

#include <QList>
#include <QString>

namespace kd {

// The page shown: mode, headings and the current question and sub-question (-1: none).
struct PracticalPageState {
    DisplayMode Mode = DisplayMode::All;
    HeadingState Headings;
    int SelectToiNo = 1;
    int SelectSetuNo = 1;
    friend bool operator==(const PracticalPageState&, const PracticalPageState&) = default;
};

// The modes the part enables; the last one is the one selected at the start.
struct PracticalModes {
    QList<DisplayMode> Modes;
    DisplayMode Selected = DisplayMode::All;
};
PracticalModes PracticalDisplayModes(bool all, bool byQuestion, bool bySubQuestion);

// The page of the current state; in "設問別" a heading page clears both numbers.
QuestionPage ShowPracticalPage(PracticalPageState& state);

// PrintCmbSelect: the log line, the new numbers and whether BackBtn and NextBtn are enabled.
ModeChange SelectPracticalMode(DisplayMode mode, PracticalPageState& state);

// NextBackBtnClick: the log line (empty in "全問", where the buttons are disabled and do nothing).
// setumonSuList holds the sub-question count of every question.
QString StepPracticalPage(NavigationButton button, const QList<int>& setumonSuList,
                          PracticalPageState& state);

}  // namespace kd

namespace kd {

// The question page's vertical scroll offset kept in the page under `slot` (and returned), and
// put back from it; a page loaded since goes to `fallback`.
QString SaveScrollScript(const QString& slot);
QString RestoreScrollScript(const QString& slot, int fallback);

}  // namespace kd
