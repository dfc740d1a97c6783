/*
 * Turns the answer key of a part and the first line of its answer sheet into a score and the text
 * cells that display it. LoadSampleScore reads the files and hands plain values to ScoreSample,
 * which groups the key sections into questions and compares letters sub-question by sub-question.
 * Sections and answers are matched purely by position, so the file order of the key must be kept
 * all the way through. SeitoSuText and ResultGridCells format a finished SampleScore without
 * reading files.
 */
#include "knowledge/sample_scoring.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/integer_text.h"
#include "common/program_folder.h"
#include "knowledge/answer_sheet.h"
#include "knowledge/question_set.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

// A file that cannot be opened reads as empty bytes; the caller gets no error.
QByteArray FileBytes(const QString& relativePath) {
    QFile file(ProgramPath(relativePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QList<AnswerKeySection> LoadAnswerKey(const QString& buKbn) {
    const QString path = AnswerKeyIniPath(buKbn);
    QList<AnswerKeySection> key;
    QStringList sections;
    ReadIniSections(path, sections);
    for (const QString& name : sections)
        key.append({name, ReadIniString(path, name, kCorrectAnswerKey)});
    return key;
}

QString QuestionKeyOf(const QString& sectionName) {
    return sectionName.section(u'_', 0, 0);
}

QList<int> GroupAnswerKey(const QList<AnswerKeySection>& key) {
    QList<int> counts;
    QString current;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QString questionKey = QuestionKeyOf(key[i].Name);
        // The i == 0 test is needed because current starts empty: a first name like "_1" has an
        // empty key too, and counts.last() would then meet an empty list. "1_1", "1_2", "2_1" give
        // {2, 1}.
        if (i == 0 || questionKey != current) {
            counts.append(0);
            current = questionKey;
        }
        ++counts.last();
    }
    return counts;
}

QString CorrectLetter(const QString& seitou, const QString& letters) {
    if (seitou.size() < kMaxOptionCount)
        return QString();
    // Tested before the search, which would stop at the first "1" and return a single letter.
    // "00100" has its first "1" at index 2 and gives the third letter.
    if (seitou == u"11111"_s)
        return kAllCorrect;
    const qsizetype first = seitou.indexOf(u'1');
    return first < 0 ? QString() : letters.mid(first, 1);
}

QString GivenLetter(const QString& answer, const QString& letters) {
    // Text that is no integer becomes 0 and so fails the range test below.
    const int option = TextToInt32(answer).value_or(0);
    return option >= 1 && option <= kMaxOptionCount ? letters.mid(option - 1, 1) : QString();
}

QStringList ScoringAnswers(const QString& firstLine, int count) {
    QString line = firstLine;
    const QStringList fields = SplitCommaText(line.replace(u' ', u'　'));
    QStringList answers;
    for (int k = 1; k <= count; ++k)
        answers.append(fields.size() >= k + 4 ? fields[k + 3] : QString());
    return answers;
}

SampleScore ScoreSample(const QList<AnswerKeySection>& key, const QStringList& answers,
                        const QString& letters) {
    SampleScore score;
    score.SectionCount = int(key.size());
    int k = 0;
    // k runs on across the questions; the group counts add up to key.size(), which keeps key[k] in
    // range.
    for (int count : GroupAnswerKey(key)) {
        QList<ScoredSubQuestion> question;
        for (int i = 0; i < count; ++i, ++k) {
            ScoredSubQuestion sub;
            sub.Correct = CorrectLetter(key[k].Seitou, letters);
            sub.Given = GivenLetter(answers.value(k), letters);
            // A section marked "全" is right whatever was given, a blank included.
            sub.Right = sub.Correct == kAllCorrect || sub.Correct == sub.Given;
            score.RightCount += sub.Right ? 1 : 0;
            question.append(sub);
        }
        score.LargestQuestion = qMax(score.LargestQuestion, count);
        score.Questions.append(question);
    }
    return score;
}

QString SeitoSuText(const SampleScore& score) {
    return u"%1 / %2設問"_s.arg(score.RightCount).arg(score.SectionCount);
}

QList<QStringList> ResultGridCells(const SampleScore& score, const QStringList& questionNames) {
    const qsizetype columns = 3 * score.Questions.size() + 1;
    // Questions of 3 and 5 sections make 7 rows and 7 columns; the second question starts at
    // column 4, and the last two rows of the first stay empty.
    QList<QStringList> cells(score.LargestQuestion + 2, QStringList(columns, QString()));
    for (int i = 0; i < score.LargestQuestion; ++i)
        cells[i + 2][0] = QString::number(i + 1);
    for (qsizetype p = 0; p < score.Questions.size(); ++p) {
        const qsizetype first = 3 * p + 1;
        for (qsizetype c = first; c < first + 3; ++c)
            cells[0][c] = questionNames.value(p);
        cells[1][first] = u"正答"_s;
        cells[1][first + 1] = u"解答"_s;
        cells[1][first + 2] = u"結果"_s;
        const QList<ScoredSubQuestion>& question = score.Questions[p];
        for (qsizetype i = 0; i < question.size(); ++i) {
            cells[i + 2][first] = question[i].Correct;
            cells[i + 2][first + 1] = question[i].Given;
            cells[i + 2][first + 2] = question[i].Right ? u"正解"_s : u"不正解"_s;
        }
    }
    return cells;
}

SampleScore LoadSampleScore(const QString& buKbn) {
    // The key comes first because its size sets how many answers are taken from the line.
    const QList<AnswerKeySection> key = LoadAnswerKey(buKbn);
    const QString letters = OptionLetters(ReadPartInfo(buKbn, kOptionLettersKey));
    const QString line = FirstAnswerFileLine(FileBytes(AnswerSheetPath(buKbn)));
    return ScoreSample(key, ScoringAnswers(line, int(key.size())), letters);
}

}  // namespace kd
