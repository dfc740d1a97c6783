// A lock per name that one process at a time holds, for as long as it runs.
#pragma once

#include <string>

namespace kd::win32 {

// Takes the named lock `name` without waiting: true when this process holds it now, also when
// its last holder ended without releasing it; false when another process holds it. It is held
// until the process ends. Where no lock can be made at all, running matters more than the guard:
// true.
bool AcquireProcessLock(const std::wstring& name);

}  // namespace kd::win32
