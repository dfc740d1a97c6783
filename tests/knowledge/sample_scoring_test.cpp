/*
 * Checks the scoring of the sample edition from the answer key to the texts in the result grid.
 * Sections of the key are grouped into questions, answers are cut out of the scoring line, and
 * both become letters and a verdict per sub-question; the score then supplies the count text and
 * the grid cells. These steps are tested alone on literals, then together, and then through files
 * in a PartFolder. The last test covers the pixel layout of the result title and the column
 * widths.
 */
#include "knowledge/sample_scoring.h"

#include "common/text_codec.h"
#include "knowledge/part_folder.h"
#include "knowledge/sample_result_layout.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kLetters = u"アイウエオ"_s;

// Keeps the sections in the given order, which matters because grouping compares neighbours.
QList<AnswerKeySection> Key(const QList<std::pair<QString, QString>>& sections) {
    QList<AnswerKeySection> key;
    for (const auto& [name, seitou] : sections)
        key.append({name, seitou});
    return key;
}

// A question ends where the part before the first underscore changes from one section to the next.
// Earlier keys aren't searched, so 1_1, 2_1, 1_2 makes three questions of one sub-question, while
// A, A, A_1 makes one of three.
TEST(AnswerKeyTest, RunsOfOneQuestionKeyAreOneQuestion) {
    struct Row {
        const char* name;
        QStringList sections;
        QList<int> counts;
    };
    const Row rows[] = {
        {"the last question counts too", {u"1_1"_s, u"1_2"_s, u"2_1"_s}, {2, 1}},
        {"one section", {u"1_1"_s}, {1}},
        {"no sections", {}, {}},
        {"a name without _ is its own key", {u"A"_s, u"A"_s, u"A_1"_s}, {3}},
        {"only the part before the first _", {u"1_1_a"_s, u"1_2"_s, u"2"_s}, {2, 1}},
        {"a key coming back is a new question", {u"1_1"_s, u"2_1"_s, u"1_2"_s}, {1, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<AnswerKeySection> key;
        // The key text can stay empty, since grouping depends on the section names alone.
        for (const QString& name : row.sections)
            key.append({name, QString()});
        EXPECT_EQ(GroupAnswerKey(key), row.counts);
    }
}

// The position of the first 1 among five digits picks the correct letter, so 01010 means option 2
// and 0010, being too short, means none. 11111 is shown as 全 and accepts whatever was given, even
// nothing. For other keys the verdict is right when both letters agree, and two empty letters
// agree as well.
TEST(ScoringTest, LettersAndVerdicts) {
    struct Row {
        const char* name;
        QString seitou;
        QString answer;
        QString correct;
        QString given;
        bool right;
    };
    const Row rows[] = {
        {"third option right", u"00100"_s, u"3"_s, u"ウ"_s, u"ウ"_s, true},
        {"01010 names the second only", u"01010"_s, u"4"_s, u"イ"_s, u"エ"_s, false},
        {"01010 and answer 2", u"01010"_s, u"2"_s, u"イ"_s, u"イ"_s, true},
        {"11111 and no answer", u"11111"_s, QString(), u"全"_s, QString(), true},
        {"11111 and any answer", u"11111"_s, u"5"_s, u"全"_s, u"オ"_s, true},
        {"no key and no answer", QString(), QString(), QString(), QString(), true},
        {"no key and an answer", QString(), u"1"_s, QString(), u"ア"_s, false},
        {"key without 1", u"00000"_s, QString(), QString(), QString(), true},
        {"key shorter than five", u"0010"_s, u"3"_s, QString(), u"ウ"_s, false},
        {"longer key, first 1 counts", u"000011"_s, u"5"_s, u"オ"_s, u"オ"_s, true},
        {"answer out of range", u"10000"_s, u"6"_s, u"ア"_s, QString(), false},
        {"answer not a number", u"10000"_s, u"ア"_s, u"ア"_s, QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SampleScore score =
            ScoreSample(Key({{u"1_1"_s, row.seitou}}), {row.answer}, kLetters);
        // Fatal because the next line indexes the first question.
        ASSERT_EQ(score.Questions.size(), 1);
        const ScoredSubQuestion& sub = score.Questions[0][0];
        EXPECT_EQ(sub.Correct, row.correct);
        EXPECT_EQ(sub.Given, row.given);
        EXPECT_EQ(sub.Right, row.right);
        EXPECT_EQ(score.RightCount, row.right ? 1 : 0);
    }
}

// These are the letters that OptionLetters makes of ABC. Thanks to the added blanks the fourth
// option finds a character, where a bare ABC would have none.
TEST(ScoringTest, PaddedLettersGiveBlanks) {
    const QString letters = u"ABC     "_s;
    EXPECT_EQ(CorrectLetter(u"00010"_s, letters), u" "_s);
    EXPECT_EQ(GivenLetter(u"2"_s, letters), u"B"_s);
}

// The answer text is converted to a number first and the range 1 to 5 is checked afterwards, so
// 03, +3 and the hexadecimal $5 count. A text that doesn't convert and a number outside the range
// both give an empty letter.
TEST(ScoringTest, GivenLetterOfEveryAnswerThatConvertsToOneToFive) {
    struct Row {
        const char* name;
        QString answer;
        QString given;
    };
    const Row rows[] = {
        {"3", u"3"_s, u"C"_s},
        {"leading zero", u"03"_s, u"C"_s},
        {"plus sign", u"+3"_s, u"C"_s},
        {"hexadecimal", u"$5"_s, u"E"_s},
        {"first option", u"1"_s, u"A"_s},
        {"0", u"0"_s, QString()},
        {"above the options", u"6"_s, QString()},
        {"negative", u"-3"_s, QString()},
        {"full-width blank before, as the scoring line has it", u"　3"_s, QString()},
        {"empty", QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GivenLetter(row.answer, u"ABCDE"_s), row.given);
    }
}

// Answer k is field 4 + k of the line, counted from 1. In the first line the fields 5 to 7 hold 1,
// nothing and 3, and the missing eighth field becomes an empty answer, so the list has as many
// entries as were asked for.
TEST(ScoringTest, AnswersAreFieldFourPlusKAndBlanksSplitNothing) {
    EXPECT_EQ(ScoringAnswers(u"2,1,123 5,678,1,,3"_s, 4),
              (QStringList{u"1"_s, QString(), u"3"_s, QString()}))
        << "a blank inside the venue code keeps the answers in place";
    // A blank within an answer comes back as a full-width blank, and 1 2 stays one answer instead
    // of pushing the 3 out of its place.
    EXPECT_EQ(ScoringAnswers(u"2,1,12345,678,1 2,3"_s, 2), (QStringList{u"1　2"_s, u"3"_s}));
    EXPECT_EQ(ScoringAnswers(QString(), 2), (QStringList{QString(), QString()}));
}

// Answer 1 matches 10000, answer 2 misses 00100, and answer 2 matches 01000, so two of three are
// right.
TEST(ScoringTest, WholeTableOfTwoQuestions) {
    const SampleScore score =
        ScoreSample(Key({{u"1_1"_s, u"10000"_s}, {u"1_2"_s, u"00100"_s}, {u"2_1"_s, u"01000"_s}}),
                    {u"1"_s, u"2"_s, u"2"_s}, kLetters);
    EXPECT_EQ(score.SectionCount, 3);
    EXPECT_EQ(score.LargestQuestion, 2);
    EXPECT_EQ(score.RightCount, 2) << "the last question is scored too";
    EXPECT_EQ(SeitoSuText(score), u"2 / 3設問"_s);

    // The question names are repeated over their three columns, and below the two heading rows
    // come as many rows as the largest question has sub-questions. Question 2 has just one, so its
    // cells in the last row are empty.
    const QList<QStringList> cells = ResultGridCells(score, {u"問題1"_s, u"問題2"_s});
    const QList<QStringList> expected = {
        {QString(), u"問題1"_s, u"問題1"_s, u"問題1"_s, u"問題2"_s, u"問題2"_s, u"問題2"_s},
        {QString(), u"正答"_s, u"解答"_s, u"結果"_s, u"正答"_s, u"解答"_s, u"結果"_s},
        {u"1"_s, u"ア"_s, u"ア"_s, u"正解"_s, u"イ"_s, u"イ"_s, u"正解"_s},
        {u"2"_s, u"ウ"_s, u"イ"_s, u"不正解"_s, QString(), QString(), QString()},
    };
    EXPECT_EQ(cells, expected);
}

TEST(ScoringTest, FromTheFiles) {
    PartFolder part;
    const QString key = u"system/seito[1].ini"_s;
    // The key wants option 4 in 1_1, takes anything in 1_2 and wants option 2 in 2_1. Answers of
    // 4, none and 1 thus score two, and with 2 in the last place they score three.
    part.SetIni(key, u"1_1"_s, u"正答"_s, u"00010"_s);
    part.SetIni(key, u"1_2"_s, u"正答"_s, u"11111"_s);
    part.SetIni(key, u"2_1"_s, u"正答"_s, u"01000"_s);
    part.SetSetup(u"基本情報"_s, u"知識選択肢名称"_s, u"abcde"_s);

    struct Row {
        const char* name;
        QByteArray answerFile;  // empty: none
        int right;
        QString given;  // of 1_1
    };
    // The order matters: the folder lives through all rows, so the row without an answer file has
    // to come before the first one that writes a.csv.
    const Row rows[] = {
        {"no a.csv: only 11111 is right", QByteArray(), 1, QString()},
        {"answers of a.csv", "2,1,12345,678,4,,1\r\n", 2, u"d"_s},
        {"a blank in the venue code", "2,1,123 5,678,4,,2\r\n", 3, u"d"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.answerFile.isEmpty())
            part.WriteFile(u"system/1/a.csv"_s, row.answerFile);
        const SampleScore score = LoadSampleScore(u"1"_s);
        EXPECT_EQ(score.SectionCount, 3);
        EXPECT_EQ(score.RightCount, row.right);
        EXPECT_EQ(score.Questions[0][0].Given, row.given);
    }
}

TEST(ScoringTest, MissingAnswerKeyScoresNothing) {
    PartFolder part;
    const SampleScore score = LoadSampleScore(u"1"_s);
    EXPECT_TRUE(score.Questions.isEmpty());
    EXPECT_EQ(SeitoSuText(score), u"0 / 0設問"_s);
    // Without a key the two heading rows are still there, each with the single cell of the number
    // column.
    EXPECT_EQ(ResultGridCells(score, {}), (QList<QStringList>{{QString()}, {QString()}}));
}

TEST(ResultLayoutTest, TitleImagesAndColumns) {
    // 878 × 40 fits 439 × 20 at half size; 200 × 20 fits 100 × 20 at half size.
    const ResultTitleLayout both = LayOutResultTitle({878, 40}, {200, 20}, 96);
    EXPECT_EQ(both.ExamImage, QRect(2, 0, 439, 20));
    // The grade image begins 10 pixels behind the end of the exam image, 2 + 439 + 10 = 451, and
    // the name label follows 10 pixels behind the grade image.
    EXPECT_EQ(both.GradeImage, QRect(439 + 12, 0, 100, 10));
    EXPECT_EQ(both.NameLabelOffset, 451 + 100 + 10);

    const ResultTitleLayout exam = LayOutResultTitle({100, 40}, {}, 144);
    EXPECT_EQ(exam.ExamImage, QRect(2, 0, 75, 30)) << "scale 0.5, then 1.5 for 144 DPI";
    EXPECT_TRUE(exam.GradeImage.isEmpty());
    // The left margin of 2 and the gap of 10 aren't scaled with the resolution; only the image
    // size is.
    EXPECT_EQ(exam.NameLabelOffset, 2 + 75 + 10);

    // The first column is 100 pixels wide at 96 DPI and grows in proportion, so 120 DPI gives 125.
    // The others take 33/32 of the DPI, 99 at 96, and are rounded to the nearest pixel, not cut
    // off.
    EXPECT_EQ(ResultColumnWidths(2, 96), (QList<int>{100, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(ResultColumnWidths(1, 120), (QList<int>{125, 124, 124, 124}))
        << "120 × 33 ÷ 32 = 123.75";
}

}  // namespace
}  // namespace kd
