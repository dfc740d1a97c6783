// Single-instance lock: one running process per executable file name.
#pragma once

#include <QString>

namespace kd {

// Tries to take the lock named `key` without waiting. On success the lock is held until the
// process ends, also when it dies without cleaning up. False: another process holds it.
bool AcquireSingleInstanceLock(const QString& key);

}  // namespace kd
