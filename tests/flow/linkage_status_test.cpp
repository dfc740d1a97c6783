/*
 * Pins down how the status text from the correct-example tool is read: exactly "1" is success,
 * exactly "E" is failure, and everything else means keep waiting.
 */
#include "flow/linkage_status.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(LinkageStateOfStatus, OnlyTheTwoReportsEndTheWait) {
    struct Row {
        const char* name;
        QString status;
        LinkageState expected;
    };
    // The near misses differ in case, width or length, so a comparison that ignores case or looks
    // only at the first character would fail.
    const Row rows[] = {
        {"cleared before the start", QString(), LinkageState::Waiting},
        {"success", u"1"_s, LinkageState::Succeeded},
        {"failure", u"E"_s, LinkageState::Failed},
        {"lower-case e is no report", u"e"_s, LinkageState::Waiting},
        {"another digit", u"0"_s, LinkageState::Waiting},
        {"full-width one", u"１"_s, LinkageState::Waiting},
        {"more than the flag", u"11"_s, LinkageState::Waiting},
        {"failure flag with more", u"E1"_s, LinkageState::Waiting},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LinkageStateOfStatus(row.status), row.expected);
    }
}

}  // namespace
}  // namespace kd
