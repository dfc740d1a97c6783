/*
 * Works on files through handles opened for one operation each, and reports the outcome as an
 * error code instead of throwing. The opens share reading, writing and deleting, so they get along
 * with other programs that share as freely. Every path has to exist already, apart from the new
 * name in a move.
 */
#include "platform/win32/durable_calls.h"

#include "platform/win32/owned_handle.h"

#include <memory>

namespace kd::win32 {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A multiple of every sector size, as reads past the cache need.
constexpr DWORD kReadChunk = 1024 * 1024;

// The separator is kept so that "C:\a.txt" gives "C:\"; a bare "C:" would mean the current folder
// of that drive. A name without a separator lies in the current folder.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return L".";
    return path.substr(0, separator + 1);
}

struct PagesRelease {
    void operator()(char* pages) const { ::VirtualFree(pages, 0, MEM_RELEASE); }
};

unsigned long LastError() {
    return ::GetLastError();
}

}  // namespace

unsigned long FlushFileToDisk(const std::wstring& path) {
    const OwnedHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // FlushFileBuffers needs a handle with write access, so a read-only file fails at the open.
    // The error code is read before the handle goes out of scope, so closing it cannot change the
    // code.
    if (!file.Valid() || !::FlushFileBuffers(file.Get()))
        return LastError();
    return 0;
}

unsigned long CheckFolderOf(const std::wstring& filePath) {
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
    const OwnedHandle folder(::CreateFileW(FolderOf(filePath).c_str(), FILE_LIST_DIRECTORY,
                                           kShareAll, nullptr, OPEN_EXISTING,
                                           FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return folder.Valid() ? 0 : LastError();
}

unsigned long ReadPastCache(const std::wstring& path,
                            const std::function<void(std::string_view)>& each) {
    const OwnedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr));
    if (!file.Valid())
        return LastError();
    // Page-aligned, as unbuffered reads need.
    const std::unique_ptr<char, PagesRelease> buffer(static_cast<char*>(
        ::VirtualAlloc(nullptr, kReadChunk, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)));
    if (!buffer)
        return LastError();
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), buffer.get(), kReadChunk, &read, nullptr))
            return LastError();
        if (read == 0)
            return 0;
        // The view points into the one buffer that the next read overwrites, so the receiver must
        // copy what it keeps. A file of 2.5 MiB arrives as 1 MiB, 1 MiB and 0.5 MiB.
        each(std::string_view(buffer.get(), read));
    }
}

unsigned long MoveWithoutReplacing(const std::wstring& from, const std::wstring& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
    const DWORD error = LastError();
    // Two codes can mean that the name is taken; they are folded into one so that callers test for
    // a single value.
    return error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error;
}

}  // namespace kd::win32
