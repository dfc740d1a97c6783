/*
 * Uses the key as the name of the process lock.
 */
#include "platform/single_instance.h"

#include "platform/win32/process_lock.h"

namespace kd {

bool AcquireSingleInstanceLock(const QString& key) {
    return win32::AcquireProcessLock(key.toStdWString());
}

}  // namespace kd
