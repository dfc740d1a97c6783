/*
 * Words the summary from plain values, without touching any widget: EndSummaryLines walks the
 * questions and has EndSummaryLine format each count, while EndSummaryTexts picks the wording for
 * a normal or a timed-out end.
 */
#include "knowledge/end_summary_lines.h"

#include "knowledge/answer_sheet.h"

namespace kd {
namespace {

// A count below 10 takes a leading blank so that the lines stay aligned.
QString PaddedCount(int count) {
    const QString digits = QString::number(count);
    return count < 10 ? u' ' + digits : digits;
}

}  // namespace

// For example, name "問1" with 5 sub-questions and 3 answers gives "問1 5問中 3問解答済み" and a closing
// full-width blank.
QString EndSummaryLine(const QString& name, int subQuestionCount, int answeredCount) {
    QString line = name + PaddedCount(subQuestionCount) + u'問';
    // Tested before the full count, so a question with no sub-questions reads as unanswered, not
    // as complete.
    if (answeredCount == 0)
        return line + QStringLiteral("　未解答");
    line += u'中';
    if (answeredCount == subQuestionCount)
        return line + QStringLiteral("全問解答済み　");
    return line + PaddedCount(answeredCount) + QStringLiteral("問解答済み　");
}

QStringList EndSummaryLines(const QuestionNaming& naming, const QList<int>& setumonSuList,
                            const QStringList& answers) {
    QStringList lines;
    // The naming and counting helpers take 1-based question numbers, while the list is indexed
    // from 0.
    for (int n = 1; n <= setumonSuList.size(); ++n) {
        lines.append(EndSummaryLine(SummaryQuestionName(naming, n), setumonSuList[n - 1],
                                    SummaryAnsweredCount(setumonSuList, answers, n)));
    }
    return lines;
}

EndSummaryWording EndSummaryTexts(const QString& partName, bool timeOver) {
    if (timeOver) {
        return {partName + QStringLiteral("の終了（試験時間終了）"),
                QStringLiteral("試験終了時間になりました。解答状況は以下のとおりです。\n"
                               "［試験終了］ボタンをクリックして") +
                    partName + QStringLiteral("を終了してください。"),
                QStringLiteral("試験終了")};
    }
    return {partName + QStringLiteral("の終了"),
            QStringLiteral("解答状況は以下のとおりです。\n") + partName +
                QStringLiteral("を終了してよろしいですか？"),
            QStringLiteral("はい")};
}

int EndSummaryItemHeight(const QString& fontFamily) {
    // The family name must match exactly; any other font gets the height of 20.
    return fontFamily == QStringLiteral("游ゴシック") ? 18 : 20;
}

}  // namespace kd
