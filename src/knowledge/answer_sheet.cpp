/*
 * Keeps a knowledge part's answers in memory and carries them to and from a single comma-separated
 * line on disk. Loading goes from bytes to the decoded first line, to fields, to a fixed number of
 * answers, which BuildAnswerSheet spreads over the question set's rows. Recording changes the
 * sheet first and then rewrites the whole file. AnsChoiceList is indexed by sub-question ordinal,
 * but Rows and AnsPanelKbnList by sheet row; SheetRow::Ordinal links the two, and mixing the
 * indexes would assign answers to the wrong questions.
 */
#include "knowledge/answer_sheet.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "platform/durable_files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

// Covers the space and all control characters, tab and line breaks included. The ideographic space
// U+3000 lies above the limit and stays part of a field.
bool IsSeparatorBlank(QChar c) {
    return c.unicode() < 0x21;
}

// From the opening quote; a doubled quote stands for one; an unclosed field runs to the end.
QString QuotedField(const QString& text, qsizetype& at) {
    // The caller must have at on the opening quote. On return it is just past the closing quote,
    // or at the end of the text if there is none.
    QString field;
    ++at;
    while (at < text.size()) {
        if (text[at] == u'"') {
            // The doubled quote must be tested before a quote is taken as the closing one; both
            // characters are skipped and one is kept.
            if (at + 1 < text.size() && text[at + 1] == u'"') {
                field += u'"';
                at += 2;
                continue;
            }
            ++at;
            return field;
        }
        field += text[at++];
    }
    return field;
}

void SkipBlanks(const QString& text, qsizetype& at) {
    while (at < text.size() && IsSeparatorBlank(text[at]))
        ++at;
}

}  // namespace

// The text a,,b gives three fields, the middle one empty: the second pass starts on a comma, reads
// an empty run and then consumes that comma. A blank ends a field even without a comma, so a b
// gives two. An empty text gives no fields at all.
QStringList SplitCommaText(const QString& text) {
    QStringList fields;
    qsizetype at = 0;
    SkipBlanks(text, at);
    while (at < text.size()) {
        if (text[at] == u'"') {
            fields.append(QuotedField(text, at));
        } else {
            const qsizetype start = at;
            while (at < text.size() && !IsSeparatorBlank(text[at]) && text[at] != u',')
                ++at;
            fields.append(text.mid(start, at - start));
        }
        SkipBlanks(text, at);
        if (at < text.size() && text[at] == u',') {
            ++at;
            // A comma at the very end closes one more, empty field.
            if (at == text.size())
                fields.append(QString());
            SkipBlanks(text, at);
        }
    }
    return fields;
}

QString JoinCommaText(const QStringList& fields) {
    QStringList written;
    for (const QString& field : fields) {
        const bool plain = std::none_of(field.begin(), field.end(), [](QChar c) {
            return c == u',' || c == u'"' || IsSeparatorBlank(c);
        });
        // The replacement works on a copy, because replace() changes its string in place and the
        // caller's list must stay as it is. An empty field counts as plain and leaves nothing
        // between its commas.
        written.append(plain ? field : u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"');
    }
    return written.join(u',');
}

QString FirstAnswerFileLine(const QByteArray& fileBytes) {
    const TextEncoding encoding = DetectEncoding(fileBytes);
    // The byte-order mark is cut off before decoding, so that it cannot end up in the first field.
    const QString text = DecodeText(fileBytes.sliced(Bom(encoding).size()), encoding);
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return text.left(end);
}

QStringList AnswersFromLine(const QString& firstLine) {
    const QStringList fields = SplitCommaText(firstLine);
    QStringList answers;
    // Indexes 0 to 3 hold the header fields, so answer 1 is fields[4] and answer 100 is
    // fields[103]. A short line is padded with empty answers, which keeps the result at full
    // length.
    for (int k = 1; k <= kSheetRowCount; ++k)
        answers.append(fields.size() > k + 3 ? fields[k + 3] : QString());
    return answers;
}

QStringList LoadAnswers(const QString& buKbn) {
    QFile file(ProgramPath(AnswerSheetPath(buKbn)));
    if (!file.open(QIODevice::ReadOnly))
        return AnswersFromLine(QString());
    return AnswersFromLine(FirstAnswerFileLine(file.readAll()));
}

// Sub-question counts of 2 and 1 give question row 1, sub-question rows 2 and 3 with ordinals 1
// and 2, question row 4, and sub-question row 5 with ordinal 3. UsedRowCount is then 5 and the
// rows after it stay spare.
AnswerSheet BuildAnswerSheet(const QuestionSet& set, const QStringList& answers) {
    AnswerSheet sheet;
    sheet.SetumonSuList = set.SetumonSuList;
    // Cut or padded to exactly kSheetRowCount. Ordinals never exceed the number of rows, so the
    // index ordinal - 1 below is always in range.
    sheet.AnsChoiceList = answers.mid(0, kSheetRowCount);
    while (sheet.AnsChoiceList.size() < kSheetRowCount)
        sheet.AnsChoiceList.append(QString());
    sheet.AnsPanelKbnList.fill(kSpareRowKind, kSheetRowCount);
    // All rows exist before the loop; appending inside it could move them and invalidate the
    // references question and sub.
    sheet.Rows.resize(kSheetRowCount);

    int row = 0;  // 0-based index of the next row
    int ordinal = 0;
    for (int n = 1; n <= set.SetumonSuList.size() && row < kSheetRowCount; ++n) {
        const int questionRow = row++;
        sheet.AnsPanelKbnList[questionRow] = kQuestionRowKind;
        SheetRow& question = sheet.Rows[questionRow];
        question.Label = SheetQuestionName(set.Naming, n);
        question.Question = n;
        for (int m = 1; m <= set.SetumonSuList[n - 1] && row < kSheetRowCount; ++m) {
            ++ordinal;
            sheet.AnsPanelKbnList[row] = kSubQuestionRowKind;
            SheetRow& sub = sheet.Rows[row++];
            sub.Label = SheetSubQuestionName(set.Naming, n, m);
            sub.Question = n;
            sub.SubQuestion = m;
            sub.Ordinal = ordinal;
            // Counts absent from the set read as 0, so such a sub-question gets no option buttons.
            const QList<int>& counts = set.OptionCounts.value(n - 1);
            sub.OptionCount = qBound(0, counts.value(m - 1), kMaxOptionCount);
            if (IsSummaryAnswered(sheet.AnsChoiceList[ordinal - 1]))
                sub.Chosen = sheet.AnsChoiceList[ordinal - 1].toInt();
            // Letters grow to the largest option count among the question's sub-questions: counts
            // of 3 and then 5 add letters 1 to 3 first, then 4 and 5.
            for (int k = question.Letters.size(); k < sub.OptionCount; ++k)
                question.Letters.append(set.Letters.mid(k, 1));
            sheet.WidestOptionCount = qMax(sheet.WidestOptionCount, sub.OptionCount);
        }
    }
    sheet.UsedRowCount = row;
    return sheet;
}

bool StoreAnswer(AnswerSheet& sheet, int row, int option) {
    if (row < 1 || row > sheet.Rows.size() || option < 1 || option > kMaxOptionCount)
        return false;
    if (sheet.AnsPanelKbnList.value(row - 1) != kSubQuestionRowKind)
        return false;
    SheetRow& target = sheet.Rows[row - 1];
    // AnsChoiceList and Chosen hold the same answer and must change together; the file line is
    // built from AnsChoiceList.
    sheet.AnsChoiceList[target.Ordinal - 1] = QString::number(option);
    target.Chosen = option;
    return true;
}

AnswerFileHeader ReadAnswerFileHeader(const QString& buKbn) {
    return {ReadSystemInfo(kGradeCodeKey), buKbn, ReadExamineeInfo(kVenueCodeKey),
            ReadExamineeInfo(kExamineeNumberKey)};
}

// An unanswered sub-question still writes its empty field, so later answers keep their place.
// Answers 2, none and 5 end the line with 2,,5 and load back under the same ordinals.
QString AnswerFileLine(const AnswerFileHeader& header, const AnswerSheet& sheet) {
    QStringList fields = {header.GradeCode, header.BuKbn, header.VenueCode, header.ExamineeNumber};
    for (int i = 0; i < sheet.AnsPanelKbnList.size(); ++i) {
        if (sheet.AnsPanelKbnList[i] == kSubQuestionRowKind)
            fields.append(sheet.AnsChoiceList.value(sheet.Rows[i].Ordinal - 1));
    }
    return JoinCommaText(fields);
}

void WriteAnswerFile(const QString& buKbn, const QString& line) {
    const QString path = ProgramPath(AnswerSheetPath(buKbn));
    QSaveFile file(path);
    const QByteArray bytes = EncodeCp932(QString(line + u"\r\n"_s));
    // Unbuffered, so that a short write shows here: a buffered one is flushed by commit(), which
    // takes a partly written buffer for success and would rename a torn file over the old one.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                         file.write(bytes) == bytes.size();
    // Without commit() the temporary file is discarded and the old file stays.
    if (!written || !file.commit())
        throw AnswerFileError(path + u": "_s + file.errorString());
    // commit() has synced the data; the new name is on the disk once the folder is.
    if (const QString error = SyncFolderOf(path); !error.isEmpty())
        throw AnswerFileError(path + u": "_s + error);
}

// A refused answer returns before the file is touched.
bool RecordAnswer(const QString& buKbn, AnswerSheet& sheet, int row, int option) {
    if (!StoreAnswer(sheet, row, option))
        return false;
    WriteAnswerFile(buKbn, AnswerFileLine(ReadAnswerFileHeader(buKbn), sheet));
    return true;
}

bool IsListAnswered(const QString& answer) {
    return !answer.isEmpty();
}

// Callers convert with toInt() after this test and rely on getting 1 to 5, so texts such as 10 or
// a digit with a blank must fail here.
bool IsSummaryAnswered(const QString& answer) {
    return answer.size() == 1 && answer[0] >= u'1' && answer[0] <= u'5';
}

// For counts 3, 2 and 4, sub-question 1 of question 3 has ordinal 1 + 3 + 2 = 6.
int SubQuestionOrdinal(const QList<int>& setumonSuList, int n, int m) {
    int ordinal = m;
    for (int i = 0; i < n - 1 && i < setumonSuList.size(); ++i)
        ordinal += setumonSuList[i];
    return ordinal;
}

namespace {

// A question number outside the list has a count of 0 and gives 0. An answer beyond the end of the
// list reads as empty, which neither test accepts.
int AnsweredCount(const QList<int>& setumonSuList, const QStringList& answers, int n,
                  bool (*answered)(const QString&)) {
    int count = 0;
    for (int m = 1; m <= setumonSuList.value(n - 1); ++m) {
        if (answered(answers.value(SubQuestionOrdinal(setumonSuList, n, m) - 1)))
            ++count;
    }
    return count;
}

}  // namespace

int ListAnsweredCount(const QList<int>& setumonSuList, const QStringList& answers, int n) {
    return AnsweredCount(setumonSuList, answers, n, IsListAnswered);
}

int SummaryAnsweredCount(const QList<int>& setumonSuList, const QStringList& answers, int n) {
    return AnsweredCount(setumonSuList, answers, n, IsSummaryAnswered);
}

}  // namespace kd
