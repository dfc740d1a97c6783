/*
 * Derives a version from the CurVer registry entry of an automation identifier, trying the user's
 * classes first and the machine's next.
 */
#include "platform/win32/registered_version.h"

#include <windows.h>

#include <cwctype>

namespace kd::win32 {

namespace {

// The user's registration comes before the machine's, as in the merged classes root.
std::wstring CurrentVersionName(const std::wstring& app) {
    const std::wstring key = L"Software\\Classes\\" + app + L"\\CurVer";
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        wchar_t current[256] = {};
        // Counted in bytes, not characters. A value too long for the buffer fails the call, and
        // the next root is tried.
        DWORD size = sizeof current;
        if (::RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, current, &size) ==
            ERROR_SUCCESS) {
            return current;
        }
    }
    return {};
}

}  // namespace

std::wstring RegisteredApplicationVersion(const std::wstring& app) {
    if (app.empty())
        return {};
    const std::wstring name = CurrentVersionName(app);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos || dot + 1 == name.size())
        return {};
    const std::wstring major = name.substr(dot + 1);
    // A name without a version, such as Excel.Application, leaves "Application" after its last dot
    // and is turned down here.
    for (const wchar_t c : major) {
        if (!std::iswdigit(c))
            return {};
    }
    return major + L".0";
}

}  // namespace kd::win32
