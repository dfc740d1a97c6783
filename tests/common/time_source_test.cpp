/*
 * Checks that nested FakeTimeSource objects replace Now() and hand it back in reverse order:
 * inner, then outer, then the real clock.
 */
#include "common/time_source.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(TimeSourceTest, FakeClockStandsInForItsLifetime) {
    const QDateTime start(QDate(2019, 5, 22), QTime(9, 5, 7, 42));
    {
        FakeTimeSource outer(start);
        {
            FakeTimeSource inner(start.addDays(1));
            EXPECT_EQ(Now(), start.addDays(1));
        }
        EXPECT_EQ(Now(), start);
        outer.Advance(61'000);
        // 61,000 ms is 1 min 1 s: 09:05:07.042 becomes 09:06:08.042.
        EXPECT_EQ(Now(), QDateTime(QDate(2019, 5, 22), QTime(9, 6, 8, 42)));
    }
    EXPECT_GT(Now().date().year(), 2019);
}

}  // namespace
}  // namespace kd
