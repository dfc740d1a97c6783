/*
 * Tests the path of an exam part's answers from the bytes of a.csv to the sheet and back. A line
 * is split into fields, the fields after the header become answers, and BuildAnswerSheet lays them
 * out in rows with a heading row before each question's sub-questions. RecordAnswer takes a
 * one-based row and an option, stores the choice in the sheet and writes the whole line again. The
 * later tests check the file's bytes after clicks, after refused clicks and after failed writes,
 * and then the counts of answered sub-questions.
 */
#include "knowledge/answer_sheet.h"

#include "common/text_codec.h"
#include "knowledge/part_folder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Answers for a sheet: entries 1..k as given, the rest empty.
QStringList Answers(const QStringList& first) {
    QStringList answers = first;
    // Fills up to the full sheet size, so the result can be compared directly with what
    // LoadAnswers and AnswersFromLine return.
    while (answers.size() < kSheetRowCount)
        answers.append(QString());
    return answers;
}

// Gives every sub-question the same number of options: SetOf({2, 1}, 4) has the option counts {{4,
// 4}, {4}}. Tests that need uneven counts replace OptionCounts afterwards.
QuestionSet SetOf(const QList<int>& counts, int options, const QString& letters = u"ABCDE"_s) {
    QuestionSet set;
    set.SetumonSuList = counts;
    for (int count : counts)
        set.OptionCounts.append(QList<int>(count, options));
    set.Letters = letters;
    return set;
}

TEST(SplitCommaTextTest, CommaTextRules) {
    struct Row {
        const char* name;
        QString text;
        QStringList fields;
    };
    const Row rows[] = {
        {"plain", u"2,1,12345,678"_s, {u"2"_s, u"1"_s, u"12345"_s, u"678"_s}},
        {"empty fields between commas", u"a,,b,"_s, {u"a"_s, QString(), u"b"_s, QString()}},
        {"a lone comma is two empty fields", u","_s, {QString(), QString()}},
        {"nothing", QString(), {}},
        {"blanks split and belong to no field", u" a b ,  c"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {"tab and control characters split", u"a\tb\x01"_s + u"c"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {"ideographic blank is text", u"東京　本社,1"_s, {u"東京　本社"_s, u"1"_s}},
        {"quotes keep commas and blanks", u"\"x, y\",z"_s, {u"x, y"_s, u"z"_s}},
        {"doubled quote inside quotes", u"\"a\"\"b\",c"_s, {u"a\"b"_s, u"c"_s}},
        {"empty quoted field", u"\"\",1"_s, {QString(), u"1"_s}},
        {"text right after a closing quote is a new field", u"\"ab\"cd"_s, {u"ab"_s, u"cd"_s}},
        {"unclosed quote runs to the end", u"1,\"2,3"_s, {u"1"_s, u"2,3"_s}},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message. EXPECT rather than ASSERT lets the remaining rows
        // run after a failure.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitCommaText(row.text), row.fields);
    }
}

TEST(JoinCommaTextTest, WhatIsJoinedSplitsBackUnchanged) {
    struct Row {
        const char* name;
        QStringList fields;
        QString text;
    };
    const Row rows[] = {
        {"plain fields stay plain", {u"2"_s, u"1"_s, u"12345"_s, u"678"_s}, u"2,1,12345,678"_s},
        {"empty fields", {u"a"_s, QString(), u"b"_s, QString()}, u"a,,b,"_s},
        {"a comma is quoted", {u"3,4"_s, u"1"_s}, u"\"3,4\",1"_s},
        {"a quote is doubled", {u"a\"b"_s}, u"\"a\"\"b\""_s},
        {"a leading quote", {u"\"x"_s}, u"\"\"\"x\""_s},
        {"a blank is quoted", {u"x y"_s, u"z"_s}, u"\"x y\",z"_s},
        {"a tab is quoted", {u"a\tb"_s}, u"\"a\tb\""_s},
        {"an ideographic blank is text", {u"東京　本社"_s}, u"東京　本社"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JoinCommaText(row.fields), row.text);
        // Checks the pair together: a field with a comma, quote or blank must come back as one
        // field, or later answers would move to other places.
        EXPECT_EQ(SplitCommaText(JoinCommaText(row.fields)), row.fields);
    }
}

// The BOM goes in front of the encoded text, as in a real file, so the reader can tell the
// encoding from the bytes alone.
QByteArray WithBom(const QString& text, TextEncoding encoding) {
    return Bom(encoding).toByteArray() + EncodeText(text, encoding);
}

TEST(LoadAnswersTest, FirstLineOfTheFileInItsEncoding) {
    struct Row {
        const char* name;
        QByteArray bytes;
        QString line;
    };
    const QString text = u"2,1,東京,9,3\r\n"_s;
    const Row rows[] = {
        {"CP932 with CR LF", EncodeCp932(text), u"2,1,東京,9,3"_s},
        {"UTF-8 with BOM", WithBom(text, TextEncoding::Utf8Bom), u"2,1,東京,9,3"_s},
        {"UTF-16 LE with BOM", WithBom(text, TextEncoding::Utf16LeBom), u"2,1,東京,9,3"_s},
        {"later lines are not read", "2,1,1,9,3\n2,1,1,9,4\n", u"2,1,1,9,3"_s},
        {"a bare CR ends the line", "a,b\rc", u"a,b"_s},
        {"empty file", QByteArray(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FirstAnswerFileLine(row.bytes), row.line);
    }
}

// Four header fields come first, so field 5 is answer 1. The line here has eight fields and gives
// four answers, the second of them empty; a line of three fields ends inside the header and gives
// none.
TEST(LoadAnswersTest, AnswerKIsFieldKPlusFour) {
    const QStringList answers = AnswersFromLine(u"2,1,12345,678,3,,x,9"_s);
    ASSERT_EQ(answers.size(), kSheetRowCount);
    EXPECT_EQ(answers.mid(0, 5), (QStringList{u"3"_s, QString(), u"x"_s, u"9"_s, QString()}))
        << "fields load unchanged; a shorter line leaves the rest empty";
    EXPECT_EQ(AnswersFromLine(u"2,1,12345"_s), Answers({}));
}

// A missing file is no error: it loads the same full-length list of empty answers as a line that
// holds only the header.
TEST(LoadAnswersTest, MissingFileLoadsEmptyAnswers) {
    PartFolder part;
    EXPECT_EQ(LoadAnswers(u"1"_s), Answers({}));
    part.WriteFile(u"system/1/a.csv"_s, "2,1,12345,678,1,2\r\n");
    EXPECT_EQ(LoadAnswers(u"1"_s), Answers({u"1"_s, u"2"_s})) << "the package grew since";
}

TEST(BuildSheetTest, ThreeQuestionsOfTwoSubQuestions) {
    const AnswerSheet sheet = BuildAnswerSheet(SetOf({2, 2, 2}, 4), Answers({}));
    ASSERT_EQ(sheet.AnsPanelKbnList.size(), kSheetRowCount);
    ASSERT_EQ(sheet.Rows.size(), kSheetRowCount);
    for (int row = 1; row <= kSheetRowCount; ++row) {
        SCOPED_TRACE(row);
        // Each question takes one heading row plus its sub-question rows. Three questions of two
        // therefore have headings at rows 1, 4 and 7, end at row 9, and leave the rest as spare
        // rows of kind 3.
        const QString kind = (row == 1 || row == 4 || row == 7) ? u"1"_s
                             : row <= 9                         ? u"2"_s
                                                                : u"3"_s;
        EXPECT_EQ(sheet.AnsPanelKbnList[row - 1], kind);
    }
    // One-based rows of the sub-questions, with the headings skipped. Ordinal 3 is row 5, which is
    // index 4 in Rows.
    const int subRows[] = {2, 3, 5, 6, 8, 9};
    for (int ordinal = 1; ordinal <= 6; ++ordinal)
        EXPECT_EQ(sheet.Rows[subRows[ordinal - 1] - 1].Ordinal, ordinal);
    EXPECT_EQ(sheet.Rows[4].Question, 2);
    EXPECT_EQ(sheet.Rows[4].SubQuestion, 1);
    EXPECT_EQ(sheet.Rows[3].Label, u" 問題 2"_s);
    EXPECT_EQ(sheet.Rows[4].Label, u"問題2-1"_s);
    EXPECT_EQ(sheet.UsedRowCount, 9);
    EXPECT_EQ(sheet.WidestOptionCount, 4);
    EXPECT_EQ(sheet.SetumonSuList, (QList<int>{2, 2, 2}));

    const AnswerFileHeader header{u"2"_s, u"1"_s, u"12345"_s, u"678"_s};
    // Only the six sub-questions of the set are written after the four header fields, not the
    // padding up to the full sheet.
    EXPECT_EQ(SplitCommaText(AnswerFileLine(header, sheet)).size(), 4 + 6);
}

TEST(BuildSheetTest, OptionCountsAndLettersOfTheQuestionRow) {
    // The 0 given here is only a placeholder, since the next line replaces the counts with a list
    // shorter than the three sub-questions.
    QuestionSet set = SetOf({3}, 0, OptionLetters(u"ABC"_s));
    set.OptionCounts = {{2, 5}};  // 選択数 of 1-3 absent: shorter list
    const AnswerSheet sheet = BuildAnswerSheet(set, Answers({}));
    EXPECT_EQ(sheet.Rows[0].Letters, (QStringList{u"A"_s, u"B"_s, u"C"_s, u" "_s, u" "_s}))
        << "the widest sub-question sets the letters; ABC is padded with blanks";
    EXPECT_EQ(sheet.Rows[1].OptionCount, 2);
    EXPECT_EQ(sheet.Rows[2].OptionCount, 5);
    EXPECT_EQ(sheet.Rows[3].OptionCount, 0) << "absent 選択数: no option buttons";
    EXPECT_EQ(sheet.WidestOptionCount, 5);
}

TEST(BuildSheetTest, SavedAnswersChooseTheirButtonsOnly1To5) {
    // Index 0 is the heading row, so sub-question m sits at Rows[m]. A Chosen of 0 means that no
    // button is selected, which is how "0", "x" and "6" end up.
    const AnswerSheet sheet =
        BuildAnswerSheet(SetOf({5}, 5), Answers({u"1"_s, u"5"_s, u"0"_s, u"x"_s, u"6"_s}));
    const int chosen[] = {1, 5, 0, 0, 0};
    for (int m = 1; m <= 5; ++m)
        EXPECT_EQ(sheet.Rows[m].Chosen, chosen[m - 1]) << "sub-question " << m;
    EXPECT_EQ(sheet.AnsChoiceList[3], u"x"_s) << "kept to be written back unchanged";
}

TEST(BuildSheetTest, RowsBeyondTheSheetAreDropped) {
    const AnswerSheet sheet = BuildAnswerSheet(SetOf({60, 60}, 4), Answers({}));
    EXPECT_EQ(sheet.UsedRowCount, kSheetRowCount);
    EXPECT_EQ(sheet.Rows.size(), kSheetRowCount);
    // Question 1 fills rows 1 to 61 and question 2 has its heading at row 62. Row 100 is thus its
    // sub-question 38, with the ordinal 60 + 38 = 98: the row number less two headings.
    EXPECT_EQ(sheet.Rows[99].Ordinal, 98);
}

// Sets the INI values that reappear in the header of each written line: 2, 12345 and 678. Every
// test gets a fresh folder, so no a.csv exists until the test writes one or records an answer.
class RecordAnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        part_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級コード"_s, u"2"_s);
        part_.SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s, u"12345"_s);
        part_.SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"受験番号"_s, u"678"_s);
    }
    // Returns raw bytes, so the comparisons also cover the commas of empty answers and the closing
    // CR LF.
    QByteArray AnswerFile() const { return part_.Bytes(u"system/1/a.csv"_s); }

    PartFolder part_;
};

TEST_F(RecordAnswerTest, ClickOnOrdinalFiveAfterOrdinalTwo) {
    // The "4" is only in the sheet, not in any file. It shows up in the result because a click
    // writes all answers from the sheet, not just the new one.
    AnswerSheet sheet = BuildAnswerSheet(SetOf({3, 3}, 4), Answers({QString(), u"4"_s}));
    // Ordinal 5 is sub-question 2 of question 2: row 1 + 3 + 1 + 2 = 7.
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 7, 3));
    // The six answers are empty, 4, empty, empty, 3, empty. The last one is empty, hence the comma
    // right before CR LF.
    EXPECT_EQ(AnswerFile(), "2,1,12345,678,,4,,,3,\r\n");
    EXPECT_EQ(sheet.Rows[6].Chosen, 3);
}

TEST_F(RecordAnswerTest, RoundTripRestoresEveryAnswer) {
    const QuestionSet set = SetOf({1, 2}, 4);
    // Question 1 has its heading at row 1 and its sub-question at row 2; question 2 has its
    // heading at row 3 and sub-questions at rows 4 and 5. The clicks below therefore set answers 1
    // and 3, and answer 2 stays empty.
    AnswerSheet sheet = BuildAnswerSheet(set, LoadAnswers(u"1"_s));
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 2, 2));
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 5, 1));
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 5, 4));
    EXPECT_EQ(AnswerFile(), "2,1,12345,678,2,,4\r\n") << "another option replaces the answer";

    const AnswerSheet restored = BuildAnswerSheet(set, LoadAnswers(u"1"_s));
    EXPECT_EQ(restored.AnsChoiceList, sheet.AnsChoiceList);
    EXPECT_EQ(restored.Rows[1].Chosen, 2);
    EXPECT_EQ(restored.Rows[4].Chosen, 4);
}

TEST_F(RecordAnswerTest, UnknownSavedValuesAreWrittenBackUnchanged) {
    // "9" and "x" select no button, yet the click on row 3 may change answer 2 only. Dropping them
    // would lose data the user never touched.
    AnswerSheet sheet = BuildAnswerSheet(SetOf({3}, 4), Answers({u"9"_s, QString(), u"x"_s}));
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 3, 1));
    EXPECT_EQ(AnswerFile(), "2,1,12345,678,9,1,x\r\n");
}

// A hand-edited or damaged file: the quoted answer must not spill into the next answer's place.
TEST_F(RecordAnswerTest, QuotedFieldWithACommaSurvivesLoadClickReload) {
    part_.WriteFile(u"system/1/a.csv"_s, "2,1,12345,678,\"3,4\",,2\r\n");
    const QuestionSet set = SetOf({3}, 4);
    AnswerSheet sheet = BuildAnswerSheet(set, LoadAnswers(u"1"_s));
    // The quoted field must count as one answer. Split at its comma, it would push "2" from the
    // third place to the fourth.
    ASSERT_EQ(sheet.AnsChoiceList.mid(0, 3), (QStringList{u"3,4"_s, QString(), u"2"_s}));

    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 3, 1));
    EXPECT_EQ(AnswerFile(), "2,1,12345,678,\"3,4\",1,2\r\n");
    EXPECT_EQ(LoadAnswers(u"1"_s), Answers({u"3,4"_s, u"1"_s, u"2"_s}));
}

TEST_F(RecordAnswerTest, OnlySubQuestionRowsAndOptions1To5AreStored) {
    AnswerSheet sheet = BuildAnswerSheet(SetOf({2}, 5), Answers({}));
    struct Row {
        const char* name;
        int row;
        int option;
    };
    // Each entry breaks one condition and keeps the other argument valid. With two sub-questions,
    // rows 2 and 3 are the only ones that accept a click, so row 1 is the heading and row 4 is
    // spare.
    const Row rows[] = {
        {"question row", 1, 1}, {"spare row", 4, 1}, {"row 0", 0, 1},
        {"row 101", 101, 1},    {"option 0", 2, 0},  {"option 6", 2, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused click returns false rather than throwing; AnswerFileError is for a file that
        // could not be written.
        EXPECT_FALSE(RecordAnswer(u"1"_s, sheet, row.row, row.option));
    }
    EXPECT_EQ(sheet.AnsChoiceList, Answers({}));
    EXPECT_TRUE(AnswerFile().isEmpty()) << "nothing written before the first answer";
}

// A write that runs out of room half-way would tear a file overwritten in place.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Must come before the limit is set: the default action of SIGXFSZ ends the process, while
        // with the signal ignored the write fails with an error the code can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Starts from the old limits so that only the soft one changes. Lowering the hard limit
        // could not be undone by a process without privileges.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order, so the signal is still ignored while the small
    // limit holds. The limit covers the whole process, so an object should live only as long as
    // the write under test.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int);
};

TEST_F(RecordAnswerTest, FailedWriteLeavesThePreviousFileWhole) {
    // Forty answers make the line long enough to pass the limit: 14 bytes of header, 39 commas,
    // two digits and CR LF come to 57 bytes, against 16 allowed.
    AnswerSheet sheet = BuildAnswerSheet(SetOf({40}, 4), Answers({}));
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 2, 1));
    const QByteArray before = AnswerFile();
    {
        const FileSizeLimit limit(16);
        // The block ends right after this call, which lifts the limit before the click further
        // down has to succeed.
        EXPECT_THROW(RecordAnswer(u"1"_s, sheet, 3, 2), AnswerFileError);
    }
    EXPECT_EQ(AnswerFile(), before);
    // Hidden files are listed too, because a leftover temporary file could have a name that a
    // plain listing leaves out.
    EXPECT_EQ(QDir(part_.Path() + u"system/1"_s).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"a.csv"_s})
        << "no temporary file is left behind";
    EXPECT_EQ(sheet.AnsChoiceList[1], u"2"_s) << "the answer stays stored for the next click";

    // No retry of the failed click is needed: the sheet still holds its 2, so this write stores 1,
    // 2 and 3 together.
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 4, 3));
    EXPECT_TRUE(AnswerFile().startsWith("2,1,12345,678,1,2,3,")) << "the next click writes both";
}

TEST_F(RecordAnswerTest, AFileThatCannotBeReplacedIsReported) {
    AnswerSheet sheet = BuildAnswerSheet(SetOf({1}, 4), Answers({}));
    struct Row {
        const char* name;
        QString part;
        bool blockWithFolder;
    };
    const Row rows[] = {
        {"part folder missing", u"7"_s, false},
        {"a folder stands where a.csv goes", u"1"_s, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.blockWithFolder)
            part_.MakeFolder(u"system/1/a.csv/kept"_s);
        EXPECT_THROW(RecordAnswer(row.part, sheet, 2, 1), AnswerFileError);
    }
    EXPECT_TRUE(QFileInfo(part_.Path() + u"system/1/a.csv/kept"_s).isDir());
}

// The two marks differ on purpose: the list accepts any text that is not empty, even a blank,
// while the summary needs exactly one digit from 1 to 5. "12" begins with a valid digit and still
// fails the summary.
TEST(AnsweredMarksTest, ListCountsAnyTextTheSummaryOnly1To5) {
    struct Row {
        const char* name;
        QString answer;
        bool list;
        bool summary;
    };
    const Row rows[] = {
        {"empty", QString(), false, false},
        {"1", u"1"_s, true, true},
        {"5", u"5"_s, true, true},
        {"0", u"0"_s, true, false},
        {"6", u"6"_s, true, false},
        {"letter", u"x"_s, true, false},
        {"two digits", u"12"_s, true, false},
        {"blank", u" "_s, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsListAnswered(row.answer), row.list);
        EXPECT_EQ(IsSummaryAnswered(row.answer), row.summary);
    }
}

TEST(AnsweredMarksTest, CountsPerQuestion) {
    const QList<int> counts = {2, 3, 1};
    const QStringList answers = Answers({u"1"_s, QString(), u"3"_s, u"x"_s, u"5"_s, QString()});
    // The ordinal adds the sizes of the earlier questions: 2 + 1 = 3 here, and 2 + 3 + 1 = 6 for
    // question 3.
    EXPECT_EQ(SubQuestionOrdinal(counts, 2, 1), 3);
    EXPECT_EQ(SubQuestionOrdinal(counts, 3, 1), 6);
    EXPECT_EQ(ListAnsweredCount(counts, answers, 1), 1);
    // Question 2 owns answers 3 to 5, which are "3", "x" and "5". The list counts all three, the
    // summary leaves out "x" and gets 2.
    EXPECT_EQ(ListAnsweredCount(counts, answers, 2), 3);
    EXPECT_EQ(SummaryAnsweredCount(counts, answers, 2), 2);
    EXPECT_EQ(SummaryAnsweredCount(counts, answers, 3), 0);
}

}  // namespace
}  // namespace kd
