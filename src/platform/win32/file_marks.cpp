/*
 * Changes the read-only and hidden marks and removes files and folders. Both mark functions come
 * down to ChangeAttributes with one mask to set and one to clear; it reads the present attributes
 * first, so that the others survive.
 */
#include "platform/win32/file_marks.h"

#include <windows.h>

namespace kd::win32 {
namespace {

bool ChangeAttributes(const std::wstring& path, DWORD set, DWORD clear) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // Clearing comes last, so a bit in both masks ends up off.
    const DWORD wanted = (attributes | set) & ~clear;
    if (wanted == attributes)
        return true;
    // Without any mark left the system wants the "normal" one.
    const DWORD written = wanted & ~FILE_ATTRIBUTE_DIRECTORY;
    return ::SetFileAttributesW(path.c_str(), written ? written : FILE_ATTRIBUTE_NORMAL) != FALSE;
}

DWORD Mark(bool on, DWORD attribute) {
    return on ? attribute : 0;
}

}  // namespace

bool WriteMarks(const std::wstring& path, bool readOnly, bool hidden) {
    const DWORD set = Mark(readOnly, FILE_ATTRIBUTE_READONLY) | Mark(hidden, FILE_ATTRIBUTE_HIDDEN);
    const DWORD both = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    // With readOnly true and hidden false, set is 1 and the mask to clear is 3 & ~1 = 2, the
    // hidden bit.
    return ChangeAttributes(path, set, both & ~set);
}

bool ClearMarks(const std::wstring& path, bool readOnly, bool hidden) {
    return ChangeAttributes(
        path, 0, Mark(readOnly, FILE_ATTRIBUTE_READONLY) | Mark(hidden, FILE_ATTRIBUTE_HIDDEN));
}

unsigned long DeleteEntry(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    constexpr DWORD kFolderLink = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    // A link to a folder is removed as a folder is, which leaves its target alone.
    const bool folderLink =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & kFolderLink) == kFolderLink;
    // Both bits are needed for RemoveDirectoryW. A plain folder has only the first and goes to
    // DeleteFileW, which refuses it. A missing entry goes there too, and that call supplies the
    // error code.
    const BOOL removed =
        folderLink ? ::RemoveDirectoryW(path.c_str()) : ::DeleteFileW(path.c_str());
    return removed ? 0 : ::GetLastError();
}

unsigned long DeleteEmptyFolder(const std::wstring& path) {
    return ::RemoveDirectoryW(path.c_str()) ? 0 : ::GetLastError();
}

}  // namespace kd::win32
