/*
 * Fixes what the examinee information page shows: the birth date lists, the part times, the
 * version text, the image sizes and the titles. The first tests pass plain values to functions and
 * need no files. The fixture tests at the end read ini files, so they point the program folder at
 * a test exam folder before they call anything. Tables of rows use SCOPED_TRACE to name the row
 * that failed.
 */
#include "flow/examinee_info.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(DateChoicesTest, YearsRunFromTheCurrentYearDownToTheFirst) {
    // Both ends are included: 2019 - 1900 + 1 = 120 years, newest first.
    const DateChoices years = YearChoices(1900, 2019);
    ASSERT_EQ(years.Entries.size(), 120);
    ASSERT_EQ(years.Values.size(), 120);
    EXPECT_EQ(years.Entries.first(), u"2019 年"_s);
    EXPECT_EQ(years.Values.first(), u"2019"_s);
    EXPECT_EQ(years.Entries.last(), u"1900 年"_s);
    EXPECT_EQ(years.Values.last(), u"1900"_s);

    EXPECT_EQ(YearChoices(2019, 2019).Values, QStringList{u"2019"_s});
    // A first year after the current one gives empty lists, not an error or a reversed list.
    EXPECT_TRUE(YearChoices(2020, 2019).Entries.isEmpty());
}

TEST(DateChoicesTest, MonthsShowTwoDigitsAndStoreBareNumbers) {
    // Entries are what the list shows and Values what is stored. They run in parallel, so the
    // selected index picks the matching pair: "01月" goes with "1".
    const DateChoices months = MonthChoices();
    ASSERT_EQ(months.Entries.size(), 12);
    EXPECT_EQ(months.Entries.first(), u"01月"_s);
    EXPECT_EQ(months.Values.first(), u"1"_s);
    EXPECT_EQ(months.Entries.last(), u"12月"_s);
    EXPECT_EQ(months.Values.last(), u"12"_s);
}

TEST(DateChoicesTest, DaysEndAtTheMonthsLastDay) {
    struct Row {
        const char* name;
        QString year;
        QString month;
        int days;
    };
    // The February rows cover each branch of the leap year rule: 2020 divides by 4, 1900 divides
    // by 100 but not by 400, and 2000 divides by 400.
    const Row rows[] = {
        {"February of a common year", u"2019"_s, u"2"_s, 28},
        {"February of a leap year", u"2020"_s, u"2"_s, 29},
        {"February of a century", u"1900"_s, u"2"_s, 28},
        {"February of a 400th year", u"2000"_s, u"2"_s, 29},
        {"April", u"2019"_s, u"4"_s, 30},
        {"December", u"2019"_s, u"12"_s, 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DateChoices days = DayChoices(row.year, row.month);
        ASSERT_EQ(days.Values.size(), row.days);
        EXPECT_EQ(days.Entries.first(), u"01日"_s);
        EXPECT_EQ(days.Values.first(), u"1"_s);
        // No zero padding is needed here, since a last day is at least 28 and has two digits.
        EXPECT_EQ(days.Entries.last(), QString::number(row.days) + u"日"_s);
        EXPECT_EQ(days.Values.last(), QString::number(row.days));
    }
}

TEST(DateChoicesTest, DaySelectionIsKeptOrMovedToTheLastDay) {
    struct Row {
        const char* name;
        int remembered;
        int dayCount;
        int expected;
    };
    // The numbers are indexes from 0, so 30 is the 31st. With 28 days the last index is 27, and
    // the result is the smaller of the two: min(30, 27) = 27. An index of -1 means nothing is
    // selected and must stay so, or a day would be chosen for the examinee.
    const Row rows[] = {
        {"31st under February 2019 becomes the 28th", 30, 28, 27},
        {"a day that exists stays", 14, 28, 14},
        {"the last day stays", 27, 28, 27},
        {"no selection stays none", -1, 31, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(KeptDayIndex(row.remembered, row.dayCount), row.expected);
    }
}

TEST(PartTimesTextTest, OnePartShowsMinutesOnlySeveralNameEach) {
    // A single part needs no name before its time. With several parts each gets a line, joined by
    // CR LF with none after the last.
    EXPECT_EQ(PartTimesText({{u"知識試験"_s, 15}}), u"15分"_s);
    EXPECT_EQ(PartTimesText({{u"知識試験"_s, 15}, {u"実技試験"_s, 100}}),
              u"知識試験：15分\r\n実技試験：100分"_s);
    EXPECT_EQ(PartTimesText({}), QString());
    // The text starts higher when it has two lines, at 5 instead of 14.
    EXPECT_EQ(PartTimesTop(1), 14);
    EXPECT_EQ(PartTimesTop(2), 5);
}

TEST(VersionTextTest, VersionAndPatternInFullWidthBrackets) {
    struct Row {
        const char* name;
        QString versionShow, versionName, patternShow, patternName;
        QString expected;
    };
    // A flag of "1" shows its text; "0" and an empty flag both hide it. The blank stands only
    // between two texts that are really shown, and with nothing to show the brackets go as well.
    const Row rows[] = {
        {"both", u"1"_s, u"2019"_s, u"1"_s, u"パターンA"_s, u"（2019 パターンA）"_s},
        {"version only", u"1"_s, u"2019"_s, u"0"_s, u"パターンA"_s, u"（2019）"_s},
        {"pattern only", u"0"_s, u"2019"_s, u"1"_s, u"パターンA"_s, u"（パターンA）"_s},
        {"empty version: no space", u"1"_s, QString(), u"1"_s, u"A"_s, u"（A）"_s},
        {"neither", u"0"_s, u"2019"_s, QString(), u"A"_s, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VersionText(row.versionShow, row.versionName, row.patternShow, row.patternName),
                  row.expected);
    }
}

TEST(FittedImageSizeTest, FitsTheDesignedBoxThenScalesByTheDisplay) {
    struct Row {
        const char* name;
        QSize image;
        QSize box;
        int dpi;
        QSize expected;
    };
    // The smaller of the two ratios is taken so that neither side leaves the box, and the aspect
    // ratio is kept. The display factor is dpi / 96, so 96 changes nothing and 120 gives 1.25. An
    // exact half goes to the even neighbour: qRound would turn 12.5 into 13 and fail the last row.
    const Row rows[] = {
        // s = min(439 / 878, 20 / 40) = 0.5
        {"exam image at 96", {878, 40}, kShikenImageBox, 96, {439, 20}},
        // 878 × 0.5 × 1.25 = 548.75
        {"exam image at 120", {878, 40}, kShikenImageBox, 120, {549, 25}},
        // s = min(2.195, 0.2) = 0.2
        {"height bound", {200, 100}, kShikenImageBox, 96, {40, 20}},
        // s = min(439 / 1756, 20 / 40) = 0.25: 10 high
        {"width bound", {1756, 40}, kShikenImageBox, 96, {439, 10}},
        // s = min(100 / 64, 20 / 32) = 0.625; 40 × 1.25 = 50, 20 × 1.25 = 25
        {"grade image at 120", {64, 32}, kKyuImageBox, 120, {50, 25}},
        // s = min(0.25, 0.5); 10 × 1.25 = 12.5 goes to 12
        {"half to even", {400, 40}, kKyuImageBox, 120, {125, 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FittedImageSize(row.image, row.box, row.dpi), row.expected);
    }
}

TEST(TitlesForTest, TitleAndGapsFollowTheMode) {
    // The mode is passed as text. "1" asks the examinee to fill in the data, while "99" only has
    // it confirmed for the answer file, which is why the times are hidden and the gap is wider.
    const ExamineeTitles first = TitlesFor(u"1"_s);
    EXPECT_EQ(first.Title, u"試験情報の確認と入力"_s);
    EXPECT_EQ(first.Midashi1, u"１の試験情報を確認後、２の受験者情報を入力してください。"_s);
    EXPECT_EQ(first.Midashi2, u"その後、[≫]ボタンをクリックしてください。"_s);
    EXPECT_EQ(first.Gap, 17);
    EXPECT_TRUE(first.ShowTimes);

    EXPECT_EQ(TitlesFor(u"2"_s).Title, u"試験情報の確認"_s);

    const ExamineeTitles answerFile = TitlesFor(u"99"_s);
    EXPECT_EQ(answerFile.Title, u"答案ファイル作成"_s);
    EXPECT_EQ(answerFile.Midashi1, u"１の試験情報と２の受験者情報を確認してください。"_s);
    EXPECT_EQ(answerFile.Midashi2, u"その後、[≫]ボタンをクリックしてください。"_s);
    EXPECT_EQ(answerFile.Gap, 27);
    EXPECT_FALSE(answerFile.ShowTimes);
}

class ExamFolderInfoTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test has its own exam folder and the
    // program folder must be set again each time.
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    TestExamFolder exam_;
};

TEST_F(ExamFolderInfoTest, PartTimesAddTheExtension) {
    // Part 1 gets only a base time and stays at 15; part 2 adds its extension, 90 + 10 = 100.
    exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, u"15"_s);
    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"all"_s, u"90"_s);
    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, u"10"_s);
    const QList<PartTime> parts = ReadPartTimes();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].Minutes, 15);
    EXPECT_EQ(parts[1].Minutes, 100);
    // The names are taken from the parts that were read, so the check does not depend on the
    // fixture's part names.
    EXPECT_EQ(PartTimesText(parts), parts[0].Name + u"：15分\r\n"_s + parts[1].Name + u"：100分"_s);

    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, u"十"_s);
    EXPECT_EQ(ReadPartTimes()[1].Minutes, 90) << "an extension that is no number counts 0";
}

TEST_F(ExamFolderInfoTest, PartTimesReadBaseAndExtensionAsEveryNumber) {
    // Each text is tried as the base of part 1 and as the extension of part 2, while the other
    // addend stays fixed at 10 or 90. The two sums therefore show which of the fields was read
    // wrongly. A text without a value counts 0, giving 10 and 90.
    exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"add"_s, u"10"_s);
    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"all"_s, u"90"_s);
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, row.Text);
        exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, row.Text);
        const QList<PartTime> parts = ReadPartTimes();
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(parts[0].Minutes, row.Value.value_or(0) + 10);
        EXPECT_EQ(parts[1].Minutes, 90 + row.Value.value_or(0));
    }
}

TEST_F(ExamFolderInfoTest, FirstBirthYearDefaultsTo1900AndRefusesText) {
    const QString systemIni = u"system/system.ini"_s;
    exam_.SetIni(systemIni, u"生年月日"_s, u"開始"_s, u"1940"_s);
    EXPECT_EQ(FirstBirthYear(), 1940);
    // An empty value falls back to 1900.
    exam_.SetIni(systemIni, u"生年月日"_s, u"開始"_s, QString());
    EXPECT_EQ(FirstBirthYear(), 1900);
    // Text that is no number raises an error here, unlike the part times, where it counts 0. The
    // digits inside it do not help.
    exam_.SetIni(systemIni, u"生年月日"_s, u"開始"_s, u"昭和15"_s);
    EXPECT_THROW(FirstBirthYear(), std::runtime_error);
}

}  // namespace
}  // namespace kd
