/*
 * Turns a display mode, the heading state and the question numbers into the HTML page and anchor
 * to load, and finds on disk how many heading pages a part has. The paths are built relative to
 * the part folder; PartPagePath makes them absolute, which CountHeadingPages needs before it can
 * look for a file. Nothing is remembered between calls, so the caller keeps the HeadingState and
 * passes it in.
 */
#include "knowledge/question_pages.h"

#include "common/exam_files.h"
#include "common/program_folder.h"

#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Question 3 as a whole gives "t3", its sub-question 2 gives "t3s2".
QString Anchor(int question, int subQuestion) {
    return subQuestion < 0 ? u"t%1"_s.arg(question) : u"t%1s%2"_s.arg(question).arg(subQuestion);
}

}  // namespace

QString DisplayModeText(DisplayMode mode) {
    switch (mode) {
        case DisplayMode::All:
            return u"全問"_s;
        case DisplayMode::ByQuestion:
            return u"問題別"_s;
        case DisplayMode::BySubQuestion:
            return u"設問別"_s;
    }
    return {};
}

// Compares with the labels of DisplayModeText, so a label changed there is recognised here too.
// The match is exact; other text gives nullopt.
std::optional<DisplayMode> DisplayModeFromText(const QString& text) {
    for (DisplayMode mode :
         {DisplayMode::All, DisplayMode::ByQuestion, DisplayMode::BySubQuestion}) {
        if (DisplayModeText(mode) == text)
            return mode;
    }
    return std::nullopt;
}

QList<DisplayMode> EnabledDisplayModes(bool all, bool byQuestion, bool bySubQuestion) {
    QList<DisplayMode> modes;
    if (all)
        modes.append(DisplayMode::All);
    if (byQuestion)
        modes.append(DisplayMode::ByQuestion);
    if (bySubQuestion)
        modes.append(DisplayMode::BySubQuestion);
    return modes;
}

QString FirstPagePath(DisplayMode mode) {
    return mode == DisplayMode::BySubQuestion ? u"html/q/setsumon/1-1/index.html"_s
                                              : u"html/q/mondai/1/index.html"_s;
}

// Stops at the first gap: with pages 1, 2 and 4 present the result is 2.
int CountHeadingPages(const QString& buKbn) {
    int count = 0;
    while (QFileInfo::exists(PartPagePath(buKbn, u"html/q/midashi/%1/index.html"_s.arg(count + 1))))
        ++count;
    return count;
}

QuestionPage QuestionPageAddress(DisplayMode mode, const HeadingState& headings, int question,
                                 int subQuestion) {
    const bool heading = headings.MidashiPrintFlg;
    switch (mode) {
        case DisplayMode::All:
            // One page holds everything in this mode, so a heading is reached by an anchor, not by
            // a page of its own.
            return {u"html/q/all/index.html"_s,
                    heading ? u"midashi1"_s : Anchor(question, subQuestion)};
        case DisplayMode::ByQuestion:
            if (heading)
                return {u"html/q/midashi/all/index.html"_s, QString()};
            return {u"html/q/mondai/%1/index.html"_s.arg(question), Anchor(question, subQuestion)};
        case DisplayMode::BySubQuestion:
            if (heading)
                return {u"html/q/midashi/%1/index.html"_s.arg(headings.MidashiPrintNo), QString()};
            // A negative subQuestion falls back to the first one: question 3 with -1 gives
            // html/q/setsumon/3-1/index.html.
            return {u"html/q/setsumon/%1-%2/index.html"_s.arg(question).arg(
                        subQuestion < 0 ? 1 : subQuestion),
                    QString()};
    }
    return {};
}

QString PartPagePath(const QString& buKbn, const QString& relativePath) {
    return ProgramPath(PartPath(buKbn, relativePath));
}

}  // namespace kd
