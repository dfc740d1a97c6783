/*
 * Checks the two decisions at program start: which part code and flags the file name and arguments
 * yield, and what the program does with that code. ParseStartArguments does not judge the code, so
 * "-NEXT" passes through as one; SelectPart then sorts it into a part to check, the creation of
 * the answer file or an invalid code.
 */
#include "flow/program_start.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(ParseStartArguments, TakesPartFromFileNameAndFlagsFromArguments) {
    struct Row {
        const char* name;
        QString fileName;
        QStringList arguments;
        QString buKbn;
        bool debug;
        bool next;
    };
    // The code starts as the character in the brackets of the file name. Arguments are taken in
    // order, and one that is neither -debug nor -next replaces the code: "3", "-next", "4" ends
    // with "4".
    const Row rows[] = {
        {"file name only", u"[1]知識試験"_s, {}, u"1"_s, false, false},
        {"code argument wins over the file name",
         u"[1]知識試験"_s,
         {u"2"_s, u"-debug"_s},
         u"2"_s,
         true,
         false},
        {"last code argument wins",
         u"[1]知識試験"_s,
         {u"3"_s, u"-next"_s, u"4"_s},
         u"4"_s,
         false,
         true},
        {"flags are case-sensitive", u"[2]実技試験"_s, {u"-NEXT"_s}, u"-NEXT"_s, false, false},
        {"repeated flags",
         u"[2]実技試験"_s,
         {u"-next"_s, u"-next"_s, u"-debug"_s},
         u"2"_s,
         true,
         true},
        {"short file name", u"x"_s, {}, QString(), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StartOptions options = ParseStartArguments(row.fileName, row.arguments);
        EXPECT_EQ(options.BuKbn, row.buKbn);
        EXPECT_EQ(options.DebugFlg, row.debug);
        EXPECT_EQ(options.NextFlg, row.next);
    }
}

TEST(SelectPart, ComparesTheCodeWithTheNumberOfParts) {
    struct Row {
        const char* name;
        QString buKbn;
        int partCount;
        PartSelection expected;
    };
    // The text is converted first, and a failed conversion is InvalidCode whatever the part count.
    // The number is then compared with the upper end alone: "$3" is 3, and 3 > 2 means answer-file
    // creation, while "-1" is not above 2 and goes to CheckStatus.
    const Row rows[] = {
        {"first of two parts", u"1"_s, 2, PartSelection::CheckStatus},
        {"last part", u"2"_s, 2, PartSelection::CheckStatus},
        {"beyond the last part", u"3"_s, 2, PartSelection::AnswerFileCreation},
        {"no part count: every copy creates the answer file", u"1"_s, 0,
         PartSelection::AnswerFileCreation},
        {"letter", u"a"_s, 2, PartSelection::InvalidCode},
        {"empty", QString(), 2, PartSelection::InvalidCode},
        {"hexadecimal converts like every number", u"0x1"_s, 2, PartSelection::CheckStatus},
        {"hexadecimal beyond the last part", u"$3"_s, 2, PartSelection::AnswerFileCreation},
        {"leading blank", u" 1"_s, 2, PartSelection::CheckStatus},
        {"plus sign", u"+2"_s, 2, PartSelection::CheckStatus},
        {"trailing blank", u"1 "_s, 2, PartSelection::InvalidCode},
        {"full-width digit", u"１"_s, 2, PartSelection::InvalidCode},
        {"beyond the integer range", u"99999999999"_s, 2, PartSelection::InvalidCode},
        {"negative number", u"-1"_s, 2, PartSelection::CheckStatus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SelectPart(row.buKbn, row.partCount), row.expected);
    }
}

}  // namespace
}  // namespace kd
