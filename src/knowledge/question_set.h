// The question set of a knowledge part: its questions and sub-questions as found in the exam
// package, their option counts and letters, and the names shown for them in every place.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

inline constexpr int kMaxOptionCount = 5;

// The naming settings of a part, read once; own names are keyed "<n>" and "<n>-<m>".
struct QuestionNaming {
    bool Ungrouped = false;                    // system.ini 基本情報/設問個別表示 = "1"
    QString QuestionPrefixSetting;             // setup.ini 基本情報/問題表示名 as read
    QString SubQuestionPrefixSetting;          // setup.ini 基本情報/設問表示名 as read
    QHash<QString, QString> OwnQuestionNames;  // section 問題表示名
    QHash<QString, QString> OwnSubQuestionNames;  // section 設問表示名
};

struct QuestionSet {
    // Element n − 1 holds S(n), the number of sub-questions of question n.
    QList<int> SetumonSuList;
    // Element [n − 1][m − 1]: 選択数/<n>-<m> as an integer, 0 when absent or not a number. Values
    // outside 0..5 are kept so that CheckSheetLimits can name them.
    QList<QList<int>> OptionCounts;
    // Entries of html/q/setsumon/ whose number names no question (0 or above N).
    QStringList StrayEntries;
    // One character per option, at least five (OptionLetters).
    QString Letters;
    QuestionNaming Naming;
};

// The number of a sub-question entry: its name up to the first "-" as a decimal integer; -1 when
// that is not one.
int SubQuestionEntryNumber(const QString& entryName);

// S(1..N) from the entry names of html/q/setsumon/ ("." and ".." are never passed); entries whose
// number is not 1..N are appended to strayEntries when given.
QList<int> CountSubQuestions(int questionCount, const QStringList& entryNames,
                             QStringList* strayEntries = nullptr);

// 知識選択肢名称 as used: "アイウエオ" when empty; a shorter value is extended by five blanks.
QString OptionLetters(const QString& setting);

// Discover: S(1..N) of part buKbn, N being the sub-folders of html/q/mondai/ and the counts coming
// from the entries of html/q/setsumon/.
QList<int> DiscoverSubQuestionCounts(const QString& buKbn, QStringList* strayEntries = nullptr);
// Discover plus the settings of the question set of part buKbn, from the program folder:
// N sub-folders of html/q/mondai/, the entries of html/q/setsumon/, 選択数, the letters and the
// naming settings.
QuestionSet LoadQuestionSet(const QString& buKbn);
QuestionNaming LoadQuestionNaming(const QString& buKbn);

// Empty when the package fits the answer sheet, otherwise the reason in the system's wording:
// more than 100 rows, an option count outside 0..5, no sub-question with an option, or a
// sub-question entry whose number is not a question.
QString CheckSheetLimits(const QuestionSet& set);

// Name prefixes with their defaults: questions "問題"; sub-questions "問題" grouped, "設問"
// ungrouped.
QString QuestionPrefix(const QuestionNaming& naming);
QString SubQuestionPrefix(const QuestionNaming& naming);

// Display names (n, m 1-based).
// Answer sheet rows: grouped " " + own name or " " + prefix + n padded to two characters by a
// leading blank (" 問題 1", " 問題12"); ungrouped empty.
QString SheetQuestionName(const QuestionNaming& naming, int n);
// Answer sheet rows, both layouts: own name or prefix + n + "-" + m.
QString SheetSubQuestionName(const QuestionNaming& naming, int n, int m);
// Question list of the window (grouped): own name or prefix + n.
QString ListQuestionName(const QuestionNaming& naming, int n);
// Question list of the window: grouped own name or prefix + n + "-" + m; ungrouped (n is 1)
// own name of 1-<m> or prefix + m.
QString ListSubQuestionName(const QuestionNaming& naming, int n, int m);
// End-of-test summary: grouped own name or prefix + n padded as on the sheet + " "; ungrouped
// empty.
QString SummaryQuestionName(const QuestionNaming& naming, int n);
// Sample-test result: own name or prefix + n.
QString ResultQuestionName(const QuestionNaming& naming, int n);

}  // namespace kd
