/*
 * Checks with one table how TextToInt32 turns text into a 32-bit number, and that unusable text
 * gives no value rather than zero or a partial result.
 */
#include "common/integer_text.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(TextToInt32Test, SignsBlanksAndHexadecimalWithinThe32BitRange) {
    struct Row {
        const char* name;
        QString text;
        std::optional<qint32> expected;
    };
    // An optional sign comes before the hex mark, so "-$10" is -16. Blanks may lead but not trail
    // or follow the sign. Hex is held to the signed range as well: $80000000 is refused and does
    // not wrap to a negative number. The smallest value is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal.
    const Row rows[] = {
        {"decimal", u"12345"_s, 12345},
        {"leading zeros", u"0001"_s, 1},
        {"leading blanks", u"  12"_s, 12},
        {"minus", u"-1234"_s, -1234},
        {"plus", u"+5"_s, 5},
        {"dollar hex", u"$12AB"_s, 0x12AB},
        {"x hex, lower digits", u"x1f"_s, 0x1F},
        {"X hex", u"X1F"_s, 0x1F},
        {"0x hex", u"0x1F"_s, 0x1F},
        {"0X hex", u"0X1f"_s, 0x1F},
        {"signed hex", u"-$10"_s, -16},
        {"zero", u"0"_s, 0},
        {"largest", u"2147483647"_s, 2147483647},
        {"smallest", u"-2147483648"_s, -2147483647 - 1},
        {"largest hex", u"$7FFFFFFF"_s, 0x7FFFFFFF},
        {"above the range", u"2147483648"_s, std::nullopt},
        {"below the range", u"-2147483649"_s, std::nullopt},
        {"hex above the range", u"$80000000"_s, std::nullopt},
        {"far above the range", u"99999999999999999999"_s, std::nullopt},
        {"empty", QString(), std::nullopt},
        {"blanks only", u"   "_s, std::nullopt},
        {"sign only", u"-"_s, std::nullopt},
        {"hex mark only", u"$"_s, std::nullopt},
        {"0x only", u"0x"_s, std::nullopt},
        {"letter inside", u"12a45"_s, std::nullopt},
        {"trailing blank", u"12 "_s, std::nullopt},
        {"blank after the sign", u"- 1"_s, std::nullopt},
        {"hex digit in decimal", u"1F"_s, std::nullopt},
        {"full-width digits", u"１２３４５"_s, std::nullopt},
        {"ideographic space before", u"　12"_s, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextToInt32(row.text), row.expected);
    }
}

}  // namespace
}  // namespace kd
