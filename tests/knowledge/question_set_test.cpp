/*
 * Checks how a question package on disk becomes the counts, option letters and display names the
 * program shows, and which packages the answer sheet can hold. Most cases hand literal values to
 * one function and compare the result. The loading cases first fill a PartFolder with folders,
 * files and ini values, then load part 1 by its number, so the folder has to be complete before
 * the load. The limit check works on sets built by hand, and an empty reason from it means that
 * the package fits.
 */
#include "knowledge/question_set.h"

#include "knowledge/part_folder.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The result has one slot per question, slot 0 being question 1, and an entry raises the slot
// named by the digits before its first dash. Of 1-1, 1-2, 2-1 and notes.txt the last has no such
// number and drops out silently, which leaves {2, 1}.
TEST(DiscoverTest, SubQuestionsCountByTheNumberBeforeTheFirstDash) {
    struct Row {
        const char* name;
        int questions;
        QStringList entries;
        QList<int> counts;
        // Takes entries with a readable number outside 1..N, in their given order. Entries without
        // a number don't appear here: a-1 is ignored, while 3-1 is reported when there are two
        // questions.
        QStringList stray;
    };
    const Row rows[] = {
        {"two, one and a notes file",
         2,
         {u"1-1"_s, u"1-2"_s, u"2-1"_s, u"notes.txt"_s},
         {2, 1},
         {}},
        {"a name without dash is all number", 3, {u"3"_s, u"3-1"_s}, {0, 0, 2}, {}},
        {"leading zeros are still decimal", 1, {u"01-1"_s, u"001-2"_s}, {2}, {}},
        {"signs, blanks and letters are no number",
         2,
         {u"+1-1"_s, u" 1-1"_s, u"-1"_s, u"a-1"_s, u"1a-1"_s},
         {0, 0},
         {}},
        {"numbers outside 1..N name no question",
         2,
         {u"0-1"_s, u"3-1"_s, u"2-1"_s},
         {0, 1},
         {u"0-1"_s, u"3-1"_s}},
        {"no question folders", 0, {u"1-1"_s}, {}, {u"1-1"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared inside the loop so that strays of one row can't show up in the comparison of
        // the next.
        QStringList stray;
        EXPECT_EQ(CountSubQuestions(row.questions, row.entries, &stray), row.counts);
        EXPECT_EQ(stray, row.stray);
    }
}

// The number of questions is the number of folders under mondai, whatever their names: 1 and zwei
// make two, and readme.txt adds none. Under setsumon files and folders count alike, so question 1
// gets two entries and question 2 gets one.
TEST(DiscoverTest, QuestionsAreFoldersAndSubQuestionsAnyEntry) {
    PartFolder part;
    part.MakeFolder(u"system/1/html/q/mondai/1"_s);
    part.MakeFolder(u"system/1/html/q/mondai/zwei"_s);
    part.WriteFile(u"system/1/html/q/mondai/readme.txt"_s, "not a question");
    part.MakeFolder(u"system/1/html/q/setsumon/1-1"_s);
    part.WriteFile(u"system/1/html/q/setsumon/1-2"_s, "a file counts too");
    part.MakeFolder(u"system/1/html/q/setsumon/2-1"_s);
    part.WriteFile(u"system/1/html/q/setsumon/notes.txt"_s, "ignored");
    // The keys have the form question-dash-sub-question, and the loaded counts are nested the same
    // way: 1-1 and 1-2 land in the first inner list, 2-1 in the second.
    part.SetSetup(u"選択数"_s, u"1-1"_s, u"4"_s);
    part.SetSetup(u"選択数"_s, u"1-2"_s, u"四"_s);
    part.SetSetup(u"選択数"_s, u"2-1"_s, u"7"_s);

    const QuestionSet set = LoadQuestionSet(u"1"_s);
    EXPECT_EQ(set.SetumonSuList, (QList<int>{2, 1}));
    EXPECT_EQ(set.OptionCounts, (QList<QList<int>>{{4, 0}, {7}}))
        << "a count that is no number is 0; one out of range is kept for the limit check";
    EXPECT_TRUE(set.StrayEntries.isEmpty());
    EXPECT_EQ(set.Letters, u"アイウエオ"_s);
}

// Loading doesn't fail when the folders are absent; it yields a set without questions, and the
// rejection comes from CheckSheetLimits afterwards.
TEST(DiscoverTest, MissingFoldersGiveAnEmptySet) {
    PartFolder part;
    const QuestionSet set = LoadQuestionSet(u"1"_s);
    EXPECT_TRUE(set.SetumonSuList.isEmpty());
    EXPECT_FALSE(CheckSheetLimits(set).isEmpty());
}

// A setting of one to four characters gets five blanks appended instead of being filled up to
// five, so ABC ends up eight characters long. Positions 1 to 5 can then be read for such settings
// too. An empty setting gives the default letters, and five or more characters stay as they are.
TEST(OptionLettersTest, ShortSettingsAreExtendedByFiveBlanks) {
    struct Row {
        const char* name;
        QString setting;
        QString letters;
    };
    const Row rows[] = {
        {"absent or empty", QString(), u"アイウエオ"_s},
        {"three letters", u"ABC"_s, u"ABC     "_s},
        {"exactly five", u"abcde"_s, u"abcde"_s},
        {"longer than five", u"ABCDEFG"_s, u"ABCDEFG"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OptionLetters(row.setting), row.letters);
    }
}

// Both starting points have no own names and no prefix settings, so a difference between their
// results comes from the Ungrouped flag alone.
class DisplayNameTest : public ::testing::Test {
protected:
    QuestionNaming Grouped() const { return {}; }
    QuestionNaming Ungrouped() const {
        QuestionNaming naming;
        naming.Ungrouped = true;
        return naming;
    }
};

// The blanks belong to the names. On the sheet the number fills two places, so 1 and 12 line up,
// and the summary adds one more blank at the end.
TEST_F(DisplayNameTest, DefaultPrefixesInEveryPlace) {
    const QuestionNaming grouped = Grouped();
    EXPECT_EQ(SheetQuestionName(grouped, 1), u" 問題 1"_s);
    EXPECT_EQ(SheetQuestionName(grouped, 12), u" 問題12"_s);
    EXPECT_EQ(SheetSubQuestionName(grouped, 2, 3), u"問題2-3"_s);
    EXPECT_EQ(ListQuestionName(grouped, 1), u"問題1"_s);
    EXPECT_EQ(ListSubQuestionName(grouped, 2, 3), u"問題2-3"_s);
    EXPECT_EQ(SummaryQuestionName(grouped, 1), u"問題 1 "_s);
    EXPECT_EQ(SummaryQuestionName(grouped, 10), u"問題10 "_s);
    EXPECT_EQ(ResultQuestionName(grouped, 2), u"問題2"_s);
    EXPECT_EQ(SubQuestionPrefix(grouped), u"問題"_s);

    const QuestionNaming ungrouped = Ungrouped();
    // Without grouping the sheet and the summary give the question no name, but the result page
    // still needs one to head its columns and keeps 問題1.
    EXPECT_EQ(SheetQuestionName(ungrouped, 1), QString());
    EXPECT_EQ(SheetSubQuestionName(ungrouped, 1, 3), u"設問1-3"_s);
    // The list leaves out the question number that the sheet keeps: 設問3 here, 設問1-3 there.
    EXPECT_EQ(ListSubQuestionName(ungrouped, 1, 3), u"設問3"_s);
    EXPECT_EQ(SummaryQuestionName(ungrouped, 1), QString());
    EXPECT_EQ(ResultQuestionName(ungrouped, 1), u"問題1"_s);
    EXPECT_EQ(SubQuestionPrefix(ungrouped), u"設問"_s);
}

TEST_F(DisplayNameTest, OwnNamesAndPrefixSettingsWin) {
    // The naming is taken by value because the elements of a braced list are const and the body
    // goes on to change it.
    for (QuestionNaming naming : {Grouped(), Ungrouped()}) {
        SCOPED_TRACE(naming.Ungrouped ? "ungrouped" : "grouped");
        naming.QuestionPrefixSetting = u"大問"_s;
        naming.SubQuestionPrefixSetting = u"小問"_s;
        // Own names are looked up by number, 1 for a question and 1-2 for a sub-question. Where
        // there is none, as for question 2, the prefix setting is joined with the number.
        naming.OwnQuestionNames.insert(u"1"_s, u"表計算"_s);
        naming.OwnSubQuestionNames.insert(u"1-2"_s, u"関数"_s);
        EXPECT_EQ(ListQuestionName(naming, 1), u"表計算"_s);
        EXPECT_EQ(ListQuestionName(naming, 2), u"大問2"_s);
        EXPECT_EQ(ResultQuestionName(naming, 1), u"表計算"_s);
        EXPECT_EQ(SheetSubQuestionName(naming, 1, 2), u"関数"_s);
        EXPECT_EQ(SheetSubQuestionName(naming, 1, 1), u"小問1-1"_s);
        EXPECT_EQ(ListSubQuestionName(naming, 1, 2), u"関数"_s);
        EXPECT_EQ(ListSubQuestionName(naming, 1, 1), naming.Ungrouped ? u"小問1"_s : u"小問1-1"_s);
        // The names below are checked for grouped naming only, as the sheet and summary names of
        // an ungrouped question are empty by default.
        if (naming.Ungrouped)
            continue;
        // The leading blank of the sheet stays in front of an own name, but there is no number
        // left to pad.
        EXPECT_EQ(SheetQuestionName(naming, 1), u" 表計算"_s);
        EXPECT_EQ(SheetQuestionName(naming, 2), u" 大問 2"_s);
        EXPECT_EQ(SummaryQuestionName(naming, 1), u"表計算"_s) << "an own name gets no blank";
        EXPECT_EQ(SummaryQuestionName(naming, 2), u"大問 2 "_s);
    }
}

TEST_F(DisplayNameTest, LoadedFromTheSettings) {
    PartFolder part;
    // The grouping flag is read from the exam-wide system.ini, while the prefix and the own names
    // come from the settings of the part.
    part.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"設問個別表示"_s, u"1"_s);
    part.SetSetup(u"基本情報"_s, u"問題表示名"_s, u"Q"_s);
    part.SetSetup(u"問題表示名"_s, u"2"_s, u"文書作成"_s);
    part.SetSetup(u"設問表示名"_s, u"1-1"_s, u"最初の設問"_s);
    part.SetSetup(u"設問表示名"_s, u"1-2"_s, QString());

    const QuestionNaming naming = LoadQuestionNaming(u"1"_s);
    EXPECT_TRUE(naming.Ungrouped);
    EXPECT_EQ(ListQuestionName(naming, 1), u"Q1"_s);
    EXPECT_EQ(ListQuestionName(naming, 2), u"文書作成"_s);
    EXPECT_EQ(ListSubQuestionName(naming, 1, 1), u"最初の設問"_s);
    EXPECT_EQ(ListSubQuestionName(naming, 1, 2), u"設問2"_s) << "an empty own name is none";
}

// A question takes one heading row plus one row per sub-question, and at most 100 rows fit. A
// single option count may be 0 to 5, but at least one sub-question must have an option, so {0, 5}
// passes and {0} with {0} doesn't.
TEST(SheetLimitsTest, PackagesOutsideTheSheetAreNamed) {
    struct Row {
        const char* name;
        QList<int> counts;
        QList<QList<int>> options;
        QStringList stray;
        QString reasonPart;  // empty: fits
    };
    // 10 questions of 9 sub-questions fill exactly 100 rows.
    const QList<int> full(10, 9);
    const QList<QList<int>> fullOptions(10, QList<int>(9, 4));
    QList<int> over = full;
    // An eleventh question without sub-questions still needs its heading row, which makes 100 + 1
    // = 101.
    over.append(0);
    QList<QList<int>> overOptions = fullOptions;
    overOptions.append(QList<int>());
    const Row rows[] = {
        {"100 rows fit", full, fullOptions, {}, QString()},
        {"101 rows", over, overOptions, {}, u"101"_s},
        {"one sub-question with options is enough", {2}, {{0, 5}}, {}, QString()},
        {"six options", {2}, {{4, 6}}, {}, u"1-2=6"_s},
        {"negative options", {1}, {{-1}}, {}, u"1-1=-1"_s},
        {"no sub-question with an option", {1, 1}, {{0}, {0}}, {}, u"選択肢"_s},
        {"no sub-question at all", {0}, {{}}, {}, u"選択肢"_s},
        {"an entry for no question", {1}, {{4}}, {u"2-1"_s}, u"2-1"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QuestionSet set;
        set.SetumonSuList = row.counts;
        set.OptionCounts = row.options;
        set.StrayEntries = row.stray;
        const QString reason = CheckSheetLimits(set);
        if (row.reasonPart.isEmpty())
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        else
            EXPECT_TRUE(reason.contains(row.reasonPart)) << reason.toStdString();
    }
}

}  // namespace
}  // namespace kd
