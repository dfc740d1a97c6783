// Whether another process holds a file open, told by an open for reading that shares nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kd::win32 {

// The file's last-write time in milliseconds since 1970-01-01 00:00 UTC, read through an open for
// reading that shares nothing with other handles, closed again at once. Empty when that open fails
// (another process has the file open, whatever sharing it allowed; it is missing; it is a folder)
// or the time cannot be read.
std::optional<std::int64_t> ExclusiveReadLastWriteTime(const std::wstring& path);

}  // namespace kd::win32
