#include "platform/win32/process_lock.h"

#include <windows.h>

namespace kd::win32 {

bool AcquireProcessLock(const std::wstring& name) {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex)
        return true;
    if (::WaitForSingleObject(mutex, 0) == WAIT_TIMEOUT) {
        ::CloseHandle(mutex);
        return false;
    }
    // Acquired or abandoned by a holder that died: ours now. The handle stays open on purpose,
    // the system releases the mutex when the process ends.
    return true;
}

}  // namespace kd::win32
