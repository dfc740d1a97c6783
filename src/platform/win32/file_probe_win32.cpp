/*
 * Probes the paths one after another and keeps their order, so result i belongs to path i; a
 * failed probe leaves an empty entry.
 */
#include "platform/file_probe.h"

#include "platform/win32/exclusive_open.h"
#include "platform/win32/native_path.h"

namespace kd {

std::vector<std::optional<std::int64_t>> ExclusiveReadLastWriteTimes(const QStringList& paths) {
    std::vector<std::optional<std::int64_t>> times;
    times.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString& path : paths)
        times.push_back(win32::ExclusiveReadLastWriteTime(win32::NativePath(path)));
    return times;
}

}  // namespace kd
