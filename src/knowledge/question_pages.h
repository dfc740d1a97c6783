// The question pages of a part, as both test windows show them: the display modes, the heading
// pages before the first question, and the page and anchor of every question and sub-question.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kd {

enum class DisplayMode { All, ByQuestion, BySubQuestion };

// "全問", "問題別", "設問別": the items of PrintCmb.
QString DisplayModeText(DisplayMode mode);
std::optional<DisplayMode> DisplayModeFromText(const QString& text);

// The modes a part enables (基本情報/全体, 問題別, 設問別 = "1"), in the order of the list.
QList<DisplayMode> EnabledDisplayModes(bool all, bool byQuestion, bool bySubQuestion);

// The page that must exist for the test to start in that mode, relative to the part folder.
QString FirstPagePath(DisplayMode mode);

struct HeadingState {
    bool MidashiFlg = false;       // the part has heading pages
    bool MidashiPrintFlg = false;  // a heading page is shown instead of a question
    int MidashiPrintNo = 1;        // the heading shown one by one in "設問別"
    int MaxMidashiPrintNo = 0;
    friend bool operator==(const HeadingState&, const HeadingState&) = default;
};

// The largest k with html/q/midashi/1/index.html .. <k>/index.html all present; 0 without headings.
int CountHeadingPages(const QString& buKbn);

struct QuestionPage {
    QString Page;      // relative to the part folder: "html/q/mondai/2/index.html"
    QString Fragment;  // without "#", empty for none
    friend bool operator==(const QuestionPage&, const QuestionPage&) = default;
};

// What the question pane shows in mode: the current heading page while one is shown, else the
// page of question `question` and sub-question `subQuestion` (-1: the question as a whole). The
// numbers go into the addresses unchanged, -1 included.
QuestionPage QuestionPageAddress(DisplayMode mode, const HeadingState& headings, int question,
                                 int subQuestion);

// Program folder + system/<buKbn>/ + relativePath.
QString PartPagePath(const QString& buKbn, const QString& relativePath);

}  // namespace kd
