// Scoring of a sample test: the knowledge answers of a.csv against the answer key
// system/seito[<part>].ini, and the result table that shows them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

// One section of the answer key, in file order.
struct AnswerKeySection {
    QString Name;
    QString Seitou;  // 正答
};

// The answer key of part buKbn; empty when the file is missing.
QList<AnswerKeySection> LoadAnswerKey(const QString& buKbn);

// The part of a section name before the first "_", the whole name when there is none.
QString QuestionKeyOf(const QString& sectionName);

// Sections per question: every run of consecutive sections with the same question key is one
// question, the last run included.
QList<int> GroupAnswerKey(const QList<AnswerKeySection>& key);

// The letter of the first "1" of 正答; "全" for "11111"; empty when 正答 is shorter than five
// characters or has no "1". letters as OptionLetters gives them.
QString CorrectLetter(const QString& seitou, const QString& letters);
// The letter of an answer that converts to an integer 1..5 ("03" and "+3" too); empty for
// anything else.
QString GivenLetter(const QString& answer, const QString& letters);
inline const QString kAllCorrect = QStringLiteral("全");

// The answers of a.csv's first line for scoring: half-width blanks become "　" first, so that they
// split no field; answer k is field 4 + k. count answers, empty where the line is shorter.
QStringList ScoringAnswers(const QString& firstLine, int count);

struct ScoredSubQuestion {
    QString Correct;  // c
    QString Given;    // g
    bool Right = false;
};

struct SampleScore {
    // One list per question, one entry per section of it.
    QList<QList<ScoredSubQuestion>> Questions;
    int SectionCount = 0;     // T
    int LargestQuestion = 0;  // M
    int RightCount = 0;
};

SampleScore ScoreSample(const QList<AnswerKeySection>& key, const QStringList& answers,
                        const QString& letters);

// SeitoSuLbl: right + " / " + T + "設問".
QString SeitoSuText(const SampleScore& score);

// The cells of the grid Meisai, [row][column]: row 0 the question names (all three columns of a
// question), row 1 "正答" "解答" "結果", rows 2..M + 1 the row numbers in column 0 and c, g and the
// verdict "正解" / "不正解" of each question's sub-questions.
QList<QStringList> ResultGridCells(const SampleScore& score, const QStringList& questionNames);

// Reads the answer key, a.csv and 知識選択肢名称 of part buKbn and scores them.
SampleScore LoadSampleScore(const QString& buKbn);

}  // namespace kd
