// Exclusive-read probe of files: whether another process holds them, and their last-write times.
#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kd {

// One entry per path: the last-write time in milliseconds since the epoch (UTC), read through an
// exclusive open for reading. Empty where that open fails — another process holds the file open
// or locked, the office suite has it open, or it cannot be opened — or where its time cannot be
// read. The files are closed again at once.
std::vector<std::optional<std::int64_t>> ExclusiveReadLastWriteTimes(const QStringList& paths);

}  // namespace kd
