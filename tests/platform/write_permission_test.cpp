/*
 * Feeds a table of path ownership records and accounts to AccountCanWrite and compares each answer
 * with the expected one. The rows carry the mode bits, owner, group and read-only flag themselves,
 * so the outcome does not depend on the account that runs the tests.
 */
#include "platform/linux/write_permission.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kd {
namespace {

TEST(WritePermission, AccountsThatMayWrite) {
    const unsigned folder = S_IFDIR;
    const unsigned file = S_IFREG;
    // User 1001 in groups 1001 and 100. One digit of the mode decides, taken in the order owner,
    // group, others: 0757 under 0:100 gives the group digit 5, so the 7 for others is not used.
    const Account candidate{1001, {1001, 100}};
    const struct {
        const char* name;
        PathOwnership path;
        Account account;
        bool writable;
    } rows[] = {
        {"own folder", {true, 1001, 1001, folder | 0755, false}, candidate, true},
        {"own folder without search bit",
         {true, 1001, 1001, folder | 0655, false},
         candidate,
         false},
        {"another's folder, group may write",
         {true, 0, 100, folder | 0775, false},
         candidate,
         true},
        {"another's folder, only others may write, but the group matches first",
         {true, 0, 100, folder | 0757, false},
         candidate,
         false},
        {"owner without write bit, others with",
         {true, 1001, 5, file | 0446, false},
         candidate,
         false},
        {"others may write", {true, 0, 0, file | 0666, false}, candidate, true},
        {"superuser on a read-only mode",
         {true, 1001, 1001, file | 0444, false},
         Account{0, {0}},
         true},
        {"superuser on a read-only file system",
         {true, 0, 0, folder | 0777, true},
         Account{0, {0}},
         false},
        {"missing", {false, 0, 0, 0, false}, candidate, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AccountCanWrite(row.path, row.account), row.writable);
    }
}

}  // namespace
}  // namespace kd
