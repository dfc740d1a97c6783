// Texts of the end-of-test summary: its title and message, and one line per question telling how
// many of the question's sub-questions are answered.
#pragma once

#include "knowledge/question_set.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

// name: the question's summary name (empty in the ungrouped layout); answeredCount counts the
// answers "1".."5" among its subQuestionCount sub-questions.
QString EndSummaryLine(const QString& name, int subQuestionCount, int answeredCount);

// One line per question n = 1..N of the sheet, in order; answers are by ordinal (entry k − 1 for
// ordinal k).
QStringList EndSummaryLines(const QuestionNaming& naming, const QList<int>& setumonSuList,
                            const QStringList& answers);

struct EndSummaryWording {
    QString Title;
    QString Message;     // two lines, joined by '\n'
    QString EndCaption;  // EndBtn
};

// partName: 部種名称 of the part.
EndSummaryWording EndSummaryTexts(const QString& partName, bool timeOver);

// Height of a list line: the fixed item height that suits the list's font family.
int EndSummaryItemHeight(const QString& fontFamily);

}  // namespace kd
