// HTML pages of a demo exam part: notes, questions, sub-questions, headings (UTF-8 text).
#pragma once

#include "exam_folder_plan.h"

#include <QString>

namespace kd {

inline constexpr char16_t kDemoChoiceLetters[] = u"アイウエオ";

// html/c/index<page>.html
QString NotesPageHtml(const ExamPartPlan& part, int page);
// html/q/mondai/<question>/index.html, anchors #t<q> and #t<q>s<s>
QString QuestionPageHtml(const ExamPartPlan& part, int question);
// html/q/setsumon/<question>-<subQuestion>/index.html
QString SubQuestionPageHtml(const ExamPartPlan& part, int question, int subQuestion);
// html/q/all/index.html: #midashi1, then every question with its anchors
QString AllQuestionsPageHtml(const ExamPartPlan& part);
// html/q/midashi/<heading>/index.html
QString HeadingPageHtml(const ExamPartPlan& part, int heading);
// html/q/midashi/all/index.html
QString AllHeadingsPageHtml(const ExamPartPlan& part);

// 1-based option that is correct for the sub-question with this 1-based ordinal in the part.
int CorrectChoice(int ordinal, int choices);

}  // namespace kd
