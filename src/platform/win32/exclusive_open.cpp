/*
 * Opens a file with no sharing and returns its last-write time, so that one result tells both that
 * the open succeeded and when the file was last written.
 */
#include "platform/win32/exclusive_open.h"

#include <windows.h>

namespace kd::win32 {
namespace {

// FILETIME counts 100-nanosecond steps since 1601-01-01 UTC.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
// 134,774 days of 86,400 seconds, times 10,000,000 steps a second.
constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;

std::int64_t MillisecondsSince1970(const FILETIME& time) {
    // The high half is widened before the shift, which would not fit in 32 bits.
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    // 25,000 steps after the start of 1970 give 2 ms; the rest is dropped.
    return (ticks - kTicksFrom1601To1970) / kTicksPerMillisecond;
}

}  // namespace

std::optional<std::int64_t> ExclusiveReadLastWriteTime(const std::wstring& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FILETIME lastWrite{};
    const bool read = ::GetFileTime(file, nullptr, nullptr, &lastWrite) != FALSE;
    ::CloseHandle(file);
    if (!read)
        return std::nullopt;
    return MillisecondsSince1970(lastWrite);
}

}  // namespace kd::win32
