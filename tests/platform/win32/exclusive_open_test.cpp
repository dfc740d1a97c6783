/*
 * Checks that ExclusiveReadLastWriteTime gives a file's last write time when nobody holds the
 * file, and nothing when another process does or when there is no file. SetUp stamps a fresh file
 * with a fixed moment, and the tests compare the answer with that moment worked out by hand. The
 * holder is a PeerProcess, which must report ready before the probe and be killed before the file
 * is free again.
 */
#include "platform/win32/exclusive_open.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kd::win32::test {
namespace {

// 2024-02-29 12:34:56.789 UTC, by hand: 19782 days after 1970-01-01, plus 45296.789 seconds.
constexpr std::int64_t kLastWriteMs = 19'782LL * 86'400'000 + 45'296'789;

class ExclusiveOpenTest : public testing::Test {
protected:
    void SetUp() override {
        // The unnamed stream closes at the end of this statement, so the exclusive open below does
        // not meet its handle.
        std::ofstream(answer_) << "answer";
        SYSTEMTIME time{};
        time.wYear = 2024;
        time.wMonth = 2;
        time.wDay = 29;
        time.wHour = 12;
        time.wMinute = 34;
        time.wSecond = 56;
        time.wMilliseconds = 789;
        FILETIME lastWrite{};
        ASSERT_TRUE(::SystemTimeToFileTime(&time, &lastWrite));
        const HANDLE file = ::CreateFileW(answer_.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &lastWrite));
        ::CloseHandle(file);
    }

    // Stays above answer_, whose initialiser reads its path.
    TemporaryFolder folder_;
    const std::filesystem::path answer_ = folder_.Path() / L"編集1.xlsx";
};

TEST_F(ExclusiveOpenTest, FileNobodyHoldsGivesItsLastWriteTime) {
    EXPECT_EQ(ExclusiveReadLastWriteTime(answer_.wstring()), kLastWriteMs);
    // The probe's own handle is closed again: a second probe succeeds too.
    EXPECT_EQ(ExclusiveReadLastWriteTime(answer_.wstring()), kLastWriteMs);
}

// Whatever another process lets others do with the file, it holds it open.
TEST_F(ExclusiveOpenTest, FileHeldByAnotherProcessGivesNothingUntilItIsReleased) {
    for (const wchar_t* share : {L"none", L"read", L"all"}) {
        SCOPED_TRACE(testing::Message() << "sharing " << share);
        PeerProcess holder({L"hold", answer_.wstring(), share});
        ASSERT_TRUE(holder.Ready());
        EXPECT_EQ(ExclusiveReadLastWriteTime(answer_.wstring()), std::nullopt);
        // The system closes a killed process's handles, so the next probe finds the file free.
        holder.Kill();
        EXPECT_EQ(ExclusiveReadLastWriteTime(answer_.wstring()), kLastWriteMs);
    }
}

TEST_F(ExclusiveOpenTest, MissingFileOrFolderGivesNothing) {
    EXPECT_EQ(ExclusiveReadLastWriteTime((folder_.Path() / L"missing.xlsx").wstring()),
              std::nullopt);
    EXPECT_EQ(ExclusiveReadLastWriteTime(folder_.Path().wstring()), std::nullopt);
}

}  // namespace
}  // namespace kd::win32::test
