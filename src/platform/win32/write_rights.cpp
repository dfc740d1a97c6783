#include "platform/win32/write_rights.h"

#include "platform/win32/owned_handle.h"

namespace kd::win32 {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// Removing an entry is a right of the entry itself ("modify" grants it without the folder's
// right to delete any child), so a folder is writable when files and folders can be added to it.
constexpr DWORD kFolderChanges = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;

// Another process holding the file open decides nothing about the account's rights.
bool OpensFor(const std::wstring& path, DWORD access, DWORD flags) {
    const OwnedHandle opened(
        ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
    return opened.Valid() || ::GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

PathRights ReadPathRights(const std::wstring& path) {
    PathRights rights;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return rights;
    rights.Exists = true;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        rights.Writable = OpensFor(path, kFolderChanges, FILE_FLAG_BACKUP_SEMANTICS);
        return rights;
    }
    rights.ReadOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    rights.Writable = !rights.ReadOnly && OpensFor(path, FILE_WRITE_DATA, FILE_ATTRIBUTE_NORMAL);
    return rights;
}

}  // namespace kd::win32
