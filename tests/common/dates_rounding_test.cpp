/*
 * Checks the date helpers, which work on texts in the form yyyy/MM/dd, and the rounding helpers,
 * which work on doubles. Each case is a table of inputs and expected results, one call per row.
 * Many rounding rows hold values that binary fractions cannot represent exactly, because the
 * functions are expected to follow the printed number and not the last bits.
 */
#include "common/dates.h"
#include "common/rounding.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(DatesTest, IsValidDateAcceptsOnlyCalendarDatesWrittenYyyyMmDd) {
    struct Row {
        const char* name;
        QString text;
        bool expected;
    };
    // The form is strict as well as the calendar: a month without its leading zero fails although
    // the day exists. 1900 is divisible by 100 but not by 400, so it has no leap day. Full-width
    // digits count as digits for QChar::isDigit(), so a check built on that alone would let them
    // through.
    const Row rows[] = {
        {"ordinary", u"2019/05/22"_s, true},
        {"leap day of a leap year", u"2020/02/29"_s, true},
        {"leap day of a common year", u"2019/02/29"_s, false},
        {"century without leap day", u"1900/02/29"_s, false},
        {"thirty-first of April", u"2019/04/31"_s, false},
        {"month 13", u"2019/13/01"_s, false},
        {"day 0", u"2019/05/00"_s, false},
        {"year 0", u"0000/01/01"_s, false},
        {"other separator", u"2019-05-22"_s, false},
        {"month without leading zero", u"2019/5/22"_s, false},
        {"full-width digits", u"２０１９/０５/２２"_s, false},
        {"empty", QString(), false},
        {"not a date", u"abcd/ef/gh"_s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsValidDate(row.text), row.expected);
    }
}

TEST(DatesTest, LastDayOfMonth) {
    struct Row {
        const char* name;
        QString yearMonth;
        QString expected;
    };
    // Input that is no month gives the fixed text 0000/00/00 rather than an empty one, so callers
    // have to compare with that.
    const Row rows[] = {
        {"February of a common year", u"2019/02"_s, u"2019/02/28"_s},
        {"February of a leap year", u"2020/02"_s, u"2020/02/29"_s},
        {"thirty days", u"2019/04"_s, u"2019/04/30"_s},
        {"thirty-one days", u"2019/12"_s, u"2019/12/31"_s},
        {"no such month", u"2019/13"_s, u"0000/00/00"_s},
        {"not a month", u"abc"_s, u"0000/00/00"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LastDayOfMonth(row.yearMonth), row.expected);
    }
}

TEST(DatesTest, DigitsZeroPadded) {
    struct Row {
        const char* name;
        QString text;
        int width;
        QString expected;
    };
    // Characters other than ASCII digits are dropped before the padding: 1a2 becomes 12, and a
    // text without digits becomes zeros only.
    const Row rows[] = {
        {"one digit", u"7"_s, 2, u"07"_s},
        {"full width", u"12"_s, 2, u"12"_s},
        {"other characters skipped", u"1a2"_s, 2, u"12"_s},
        {"empty", QString(), 2, u"00"_s},
        {"wider", u"5"_s, 4, u"0005"_s},
        {"full-width digits are not digits", u"５"_s, 2, u"00"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DigitsZeroPadded(row.text, row.width), row.expected);
    }
}

// Shared by the three functions that take a number of decimals; x is scaled by that power of ten,
// so 2 decimals work on x × 100.
struct RoundingRow {
    const char* name;
    int decimals;
    double x;
    double expected;
};

TEST(RoundingTest, TruncateDigits) {
    // Digits are cut towards zero, so −2.7 gives −2, and 1.26 with one decimal goes through 12.6
    // and 12 to 1.2. The value 1e20 prints with an exponent and no decimal point, and has to come
    // back unchanged.
    const RoundingRow rows[] = {
        {"prints as a whole number", 0, 2.9999999999999996, 3},
        {"half", 0, 2.5, 2},
        {"one decimal", 1, 1.26, 1.2},
        {"negative towards zero", 0, -2.7, -2},
        // 1.15 × 100 is 114.99999999999999 in binary, which prints as 115.
        {"scaled value just below a whole number", 2, 1.15, 1.15},
        {"exponent form without a point", 0, 1e20, 1e20},
        {"zero", 0, 0.0, 0},
    };
    for (const RoundingRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Compares within 4 units in the last place, as a result such as 1.2 is itself not exact
        // in binary.
        EXPECT_DOUBLE_EQ(TruncateDigits(row.decimals, row.x), row.expected);
    }
}

TEST(RoundingTest, RoundHalfUp) {
    // Negative values mirror positive ones, so −2.5 goes to −3 and not to −2. With one decimal,
    // 1.25 becomes 12.5, then 13, then 1.3.
    const RoundingRow rows[] = {
        {"half up", 0, 2.5, 3},
        {"negative half away from zero", 0, -2.5, -3},
        {"one decimal", 1, 1.25, 1.3},
        {"below half", 0, 2.4999, 2},
        // 1.005 × 100 + 0.5 is 100.99999999999999 in binary, which prints as 101.
        {"binary fraction just below the half", 2, 1.005, 1.01},
    };
    for (const RoundingRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(RoundHalfUp(row.decimals, row.x), row.expected);
    }
}

TEST(RoundingTest, RoundUp) {
    // The two signs have different tolerances: above zero a fraction as small as 0.000001 is
    // ignored, below zero even 0.05 is, while −2.2 goes to −3. Half of 45 is 22.5 and gives 23,
    // the limit that the time extension tests expect.
    const RoundingRow rows[] = {
        {"fraction rounds up", 0, 2.1, 3},
        {"fraction below 0.00001 does not", 0, 2.000001, 2},
        {"negative small fraction towards zero", 0, -2.05, -2},
        {"negative beyond 0.1 away from zero", 0, -2.2, -3},
        {"whole number stays", 0, 25, 25},
        {"half of 45 minutes", 0, 45 * 0.5, 23},
        {"one decimal", 1, 1.21, 1.3},
    };
    for (const RoundingRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(RoundUp(row.decimals, row.x), row.expected);
    }
}

TEST(RoundingTest, RoundHalfToEven) {
    struct Row {
        double x;
        int expected;
    };
    // Halves go to the even neighbour, so 0.5 and 2.5 go down to 0 and 2 while 1.5 goes up to 2,
    // and the same holds below zero. Other fractions go to the nearest whole number.
    const Row rows[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0},  {-1.5, -2},
                        {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7.0, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(RoundHalfToEven(row.x), row.expected);
    }
}

}  // namespace
}  // namespace kd
