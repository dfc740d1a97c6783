#include "platform/win32/process_lock.h"
#include "peer_commands.h"
#include "peer_process.h"

#include <gtest/gtest.h>

namespace kd::win32::test {
namespace {

// Named like a copy of the program, which is what the lock is named after.
std::wstring CopyLockName() {
    return UniqueName(L"[1]知識試験.exe-");
}

TEST(ProcessLock, HeldByAnotherProcessUntilItDiesWithoutReleasingIt) {
    const std::wstring name = CopyLockName();
    PeerProcess holder({L"lock", name});
    ASSERT_TRUE(holder.Ready());

    EXPECT_FALSE(AcquireProcessLock(name));
    EXPECT_TRUE(AcquireProcessLock(CopyLockName())) << "another copy's name is free";

    holder.Kill();
    EXPECT_TRUE(AcquireProcessLock(name));
}

TEST(ProcessLock, HeldHereKeepsASecondProcessOut) {
    const std::wstring name = CopyLockName();
    ASSERT_TRUE(AcquireProcessLock(name));

    PeerProcess second({L"lock", name});
    EXPECT_FALSE(second.Ready());
    EXPECT_EQ(second.WaitForExit(), kPeerLockRefused);
}

}  // namespace
}  // namespace kd::win32::test
