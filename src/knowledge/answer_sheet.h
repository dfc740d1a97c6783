// The answer sheet of a knowledge part: its 100 rows, the candidate's answers, and the answer file
// a.csv in which every answer is saved the moment it is given.
#pragma once

#include "common/error.h"
#include "knowledge/question_set.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

inline constexpr int kSheetRowCount = 100;

// Row kinds of AnsPanelKbnList.
inline const QString kQuestionRowKind = QStringLiteral("1");
inline const QString kSubQuestionRowKind = QStringLiteral("2");
inline const QString kSpareRowKind = QStringLiteral("3");

// What one row of the sheet shows. Lists are 0-based: entry i is row i + 1.
struct SheetRow {
    QString Label;        // ToiLbl / SetuLbl; empty on spare rows
    int Question = 0;     // n on question and sub-question rows
    int SubQuestion = 0;  // m on sub-question rows
    int Ordinal = 0;      // 1-based ordinal of a sub-question row among all sub-questions
    // Sub-question rows: option buttons 1..OptionCount are shown.
    int OptionCount = 0;
    // Sub-question rows: the option button set chosen from the saved answer, 0 = none.
    int Chosen = 0;
    // Question rows: the option letters shown above the option columns, letters 1..h.
    QStringList Letters;
};

struct AnswerSheet {
    QList<int> SetumonSuList;
    QStringList AnsPanelKbnList;  // kSheetRowCount kinds
    QStringList AnsChoiceList;    // kSheetRowCount answers; entry k − 1 answers ordinal k
    QList<SheetRow> Rows;         // kSheetRowCount rows
    int UsedRowCount = 0;         // rows that are not spare: the answer column's scroll extent
    int WidestOptionCount = 0;    // W: the answer column reaches the right edge of this button
};

// The fields of a comma text. Empty fields between commas count; outside double quotes, blanks
// and other characters below U+0021 separate fields and belong to none; a field may be enclosed
// in double quotes, a doubled quote inside standing for one.
QStringList SplitCommaText(const QString& text);

// The fields joined by "," so that SplitCommaText gives them back: a field with a comma, a double
// quote or a character below U+0021 is enclosed in double quotes, its quotes doubled; every other
// field is written as it is.
QString JoinCommaText(const QStringList& fields);

// The first line of a.csv's text, without its line break; empty when the file is empty. A
// byte-order mark selects the encoding, otherwise CP932.
QString FirstAnswerFileLine(const QByteArray& fileBytes);

// kSheetRowCount answers from the first line of a.csv: answer k is field k + 4, empty when the
// line is shorter. Fields are taken unchanged.
QStringList AnswersFromLine(const QString& firstLine);

// Load answers: AnswersFromLine of system/<buKbn>/a.csv; all empty when the file is missing.
QStringList LoadAnswers(const QString& buKbn);

// Build sheet from the question set and the loaded answers. Rows past kSheetRowCount are dropped;
// CheckSheetLimits tells beforehand whether a package fits.
AnswerSheet BuildAnswerSheet(const QuestionSet& set, const QStringList& answers);

// Stores option (1..5) as the answer of the sub-question row at 1-based position row; false and
// nothing changed when that row is not a sub-question row or option is out of range.
bool StoreAnswer(AnswerSheet& sheet, int row, int option);

// The first four fields of a.csv.
struct AnswerFileHeader {
    QString GradeCode;       // system.ini 基本情報/級コード
    QString BuKbn;           // part code
    QString VenueCode;       // shiken.ini 受験者情報/会場コード
    QString ExamineeNumber;  // shiken.ini 受験者情報/受験番号
};

AnswerFileHeader ReadAnswerFileHeader(const QString& buKbn);

// The line of a.csv without its CR LF: the header fields, then the answer of every sub-question
// row in row order, joined by JoinCommaText.
QString AnswerFileLine(const AnswerFileHeader& header, const AnswerSheet& sheet);

// a.csv could not be replaced; what() and Text() name the file and the system's error.
class AnswerFileError : public Error {
public:
    using Error::Error;
};

// Replaces system/<buKbn>/a.csv by the line and CR LF in CP932, in one atomic step: a crash or a
// failed write leaves the previous file whole. Throws AnswerFileError on failure.
void WriteAnswerFile(const QString& buKbn, const QString& line);

// Record answer after the clock check and the log line (the window's): StoreAnswer, then
// WriteAnswerFile with a freshly read header. Returns false when nothing was stored. The answer
// stays stored when the write throws, and goes to disk with the next click.
bool RecordAnswer(const QString& buKbn, AnswerSheet& sheet, int row, int option);

// Answered marks. The question list counts any text that is not empty; the summary only "1".."5".
bool IsListAnswered(const QString& answer);
bool IsSummaryAnswered(const QString& answer);

// The 1-based ordinal of sub-question m of question n.
int SubQuestionOrdinal(const QList<int>& setumonSuList, int n, int m);
// Sub-questions of question n whose answers are answered for the list / for the summary.
int ListAnsweredCount(const QList<int>& setumonSuList, const QStringList& answers, int n);
int SummaryAnsweredCount(const QList<int>& setumonSuList, const QStringList& answers, int n);

}  // namespace kd
