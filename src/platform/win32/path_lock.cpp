#include "platform/win32/path_lock.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace kd::win32 {
namespace {

// A file's locks may not live in the file's folder: a mutex of the session, named after a hash of
// the full path, since mutex names take no backslash and are limited in length.
std::wstring MutexName(const std::wstring& kind, const std::wstring& path) {
    std::vector<wchar_t> full(MAX_PATH);
    DWORD length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length =
            ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    std::wstring normal = length > 0 ? std::wstring(full.data(), length) : path;
    ::CharLowerBuffW(normal.data(), static_cast<DWORD>(normal.size()));
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : normal) {
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 1099511628211ull;
    }
    wchar_t digits[17] = {};
    std::swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return L"Local\\kd-" + kind + L"-" + digits;
}

}  // namespace

PathLock::PathLock(const std::wstring& kind, const std::wstring& path) {
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName(kind, path).c_str());
    if (!mutex)
        return;
    // A holder that died leaves the mutex abandoned, which hands it over just the same.
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return;
    }
    mutex_ = mutex;
}

PathLock::~PathLock() {
    if (!mutex_)
        return;
    ::ReleaseMutex(mutex_);
    ::CloseHandle(mutex_);
}

}  // namespace kd::win32
