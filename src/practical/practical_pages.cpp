/*
 * Computes page moves on a PracticalPageState without touching any widget. A mode choice or a
 * button step changes the state and returns the log text, and ShowPracticalPage then turns the
 * state into a page address. Headings come before question 1, and MidashiPrintFlg tells whether a
 * heading or a question is current. The scripts at the end save and restore the page's scroll
 * offset inside the page itself.
 */
#include "practical/practical_pages.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

void ShowQuestion(PracticalPageState& state, int question, int subQuestion) {
    state.Headings.MidashiPrintFlg = false;
    state.SelectToiNo = question;
    state.SelectSetuNo = subQuestion;
}

// Question numbers start at 1 and the list at 0: with counts {3, 2}, question 2 gives 2. Numbers
// outside the list, such as -1 or 3, give 0.
int SubQuestionCount(const QList<int>& setumonSuList, int question) {
    return question >= 1 && question <= setumonSuList.size() ? setumonSuList[question - 1] : 0;
}

void StepByQuestion(NavigationButton button, int questionCount, PracticalPageState& s) {
    HeadingState& h = s.Headings;
    if (button == NavigationButton::Back) {
        // From question 3 back leads to 2, and from question 1 to the heading if there is one. On
        // the heading the number is still 1, so another step back changes nothing.
        if (s.SelectToiNo > 1)
            ShowQuestion(s, s.SelectToiNo - 1, -1);
        else if (h.MidashiFlg)
            h.MidashiPrintFlg = true;
        return;
    }
    if (h.MidashiPrintFlg)
        ShowQuestion(s, 1, -1);
    else if (s.SelectToiNo < questionCount)
        ShowQuestion(s, s.SelectToiNo + 1, -1);
}

// With counts {3, 2} and two heading pages, next runs through heading 1, heading 2, 1-1, 1-2, 1-3,
// 2-1 and 2-2, and stays there. Back takes the same way in reverse and stays on heading 1.
void StepBySubQuestion(NavigationButton button, const QList<int>& counts, PracticalPageState& s) {
    HeadingState& h = s.Headings;
    const int questionCount = static_cast<int>(counts.size());
    if (button == NavigationButton::Back) {
        if (!h.MidashiPrintFlg && s.SelectSetuNo >= 2) {
            ShowQuestion(s, s.SelectToiNo, s.SelectSetuNo - 1);
        } else if (!h.MidashiPrintFlg && s.SelectToiNo > 1) {
            // Back enters the previous question at its end: with counts {3, 2}, 2-1 leads to 1-3.
            ShowQuestion(s, s.SelectToiNo - 1, SubQuestionCount(counts, s.SelectToiNo - 1));
        } else if (h.MidashiFlg) {
            // Coming from a question, the last heading page is shown; only when a heading is
            // already up does the page number go down.
            if (!h.MidashiPrintFlg)
                h.MidashiPrintNo = h.MaxMidashiPrintNo;
            else if (h.MidashiPrintNo > 1)
                --h.MidashiPrintNo;
            h.MidashiPrintFlg = true;
        }
        return;
    }
    if (h.MidashiPrintFlg) {
        if (h.MidashiPrintNo < h.MaxMidashiPrintNo)
            ++h.MidashiPrintNo;
        else
            ShowQuestion(s, 1, 1);
    } else if (s.SelectSetuNo < SubQuestionCount(counts, s.SelectToiNo)) {
        ShowQuestion(s, s.SelectToiNo, s.SelectSetuNo + 1);
    } else if (s.SelectToiNo < questionCount) {
        ShowQuestion(s, s.SelectToiNo + 1, 1);
    }
}

}  // namespace

PracticalModes PracticalDisplayModes(bool all, bool byQuestion, bool bySubQuestion) {
    PracticalModes modes;
    modes.Modes = EnabledDisplayModes(all, byQuestion, bySubQuestion);
    // With no mode enabled, Selected stays at All, so callers must look at Modes to tell the two
    // cases apart.
    if (!modes.Modes.isEmpty())
        modes.Selected = modes.Modes.last();
    return modes;
}

QuestionPage ShowPracticalPage(PracticalPageState& state) {
    // The -1 left here makes SelectPracticalMode start at question 1 when the mode is changed from
    // a heading page.
    if (state.Mode == DisplayMode::BySubQuestion && state.Headings.MidashiPrintFlg)
        state.SelectToiNo = state.SelectSetuNo = -1;
    return QuestionPageAddress(state.Mode, state.Headings, state.SelectToiNo, state.SelectSetuNo);
}

ModeChange SelectPracticalMode(DisplayMode mode, PracticalPageState& state) {
    state.Mode = mode;
    const QString log = u"KDMainZ：問題選択コンボボックスを変更＞"_s + DisplayModeText(mode);
    switch (mode) {
        case DisplayMode::All:
            if (state.Headings.MidashiFlg) {
                state.Headings.MidashiPrintFlg = true;
                state.Headings.MidashiPrintNo = 1;
            }
            state.SelectToiNo = state.SelectSetuNo = -1;
            return {log, false};
        case DisplayMode::ByQuestion:
            // A current question survives the change of mode: from 3-2 this leads to question 3 as
            // a whole. Only -1, left by a heading or by All, becomes 1.
            if (state.SelectToiNo == -1)
                state.SelectToiNo = 1;
            state.SelectSetuNo = -1;
            return {log, true};
        case DisplayMode::BySubQuestion:
            if (state.SelectToiNo == -1)
                state.SelectToiNo = 1;
            state.SelectSetuNo = 1;
            return {log, true};
    }
    return {log, false};
}

QString StepPracticalPage(NavigationButton button, const QList<int>& setumonSuList,
                          PracticalPageState& state) {
    const QString direction = button == NavigationButton::Back ? u"前へ"_s : u"次へ"_s;
    switch (state.Mode) {
        case DisplayMode::All:
            return {};
        case DisplayMode::ByQuestion:
            StepByQuestion(button, static_cast<int>(setumonSuList.size()), state);
            // The text is returned even when the step found no further page.
            return u"KDMainZ：%1ボタン押下[問題別]"_s.arg(direction);
        case DisplayMode::BySubQuestion:
            StepBySubQuestion(button, setumonSuList, state);
            return u"KDMainZ：%1ボタン押下[設問別]"_s.arg(direction);
    }
    return {};
}

}  // namespace kd

namespace kd {
using namespace Qt::StringLiterals;

QString SaveScrollScript(const QString& slot) {
    // The slot becomes part of a JavaScript name, "A" giving window.__kdA, so it may hold only
    // characters allowed in one.
    return u"(function(){var s=document.scrollingElement||document.documentElement;"
           u"window.__kd%1=s.scrollTop;return s.scrollTop;})()"_s.arg(slot);
}

QString RestoreScrollScript(const QString& slot, int fallback) {
    // A newly loaded page has no such variable, and the fallback applies. Testing the type keeps a
    // saved offset of 0, which a plain truth test would take for missing.
    return u"(function(){var s=document.scrollingElement||document.documentElement;"
           u"var y=window.__kd%1;s.scrollTop=(typeof y==='number')?y:%2;})()"_s.arg(slot)
               .arg(fallback);
}

}  // namespace kd
