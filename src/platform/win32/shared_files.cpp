/*
 * Reads, replaces and appends to files that other processes use at the same time. Updates take a
 * lock named after the file, read the old content, write the new one to a temporary file and move
 * it into place. Appends take a lock named after the folder and add to the file directly. Readers
 * take no lock; they share every kind of access, so an update can move its file over one being
 * read.
 */
#include "platform/win32/shared_files.h"

#include "platform/win32/owned_handle.h"
#include "platform/win32/path_lock.h"

#include <algorithm>
#include <cwchar>

namespace kd::win32 {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kKeptMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr int kTemporaryNameAttempts = 100;

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        // A write that succeeds with zero bytes counts as a failure, otherwise the loop could run
        // forever.
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring(L".") : path.substr(0, separator + 1);
}

// A new file beside path under a name of its own, open for writing.
OwnedHandle CreateBeside(const std::wstring& path, DWORD attributes, std::wstring& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        wchar_t suffix[24] = {};
        // The process id is mixed in so that processes starting at the same tick tend to try
        // different names; the attempt number moves on after a clash.
        std::swprintf(suffix, 24, L".%06lx",
                      static_cast<unsigned long>((::GetTickCount64() * 2654435761u +
                                                  ::GetCurrentProcessId() * 40503u + attempt) &
                                                 0xFFFFFF));
        temporary = path + suffix;
        OwnedHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
        // Returns the open file, or an invalid handle for an error that another name would not
        // cure. The caller reads the reason from the last error.
        if (file.Valid() || ::GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return OwnedHandle();
}

}  // namespace

bool ReadWholeFile(const std::wstring& path, std::string& content) {
    const OwnedHandle file(::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid())
        return false;
    // Most INI files fit into the first buffer and take a single read.
    content.resize(16 * 1024);
    std::size_t filled = 0;
    // A read of zero bytes marks the end. The buffer therefore grows as soon as it is full, since
    // a request for zero bytes would look the same. A file of 20,000 bytes fills 16,384, doubles
    // the buffer to 32,768, reads the other 3,616 and then gets zero.
    for (;;) {
        DWORD read = 0;
        const DWORD wanted = static_cast<DWORD>(content.size() - filled);
        if (!::ReadFile(file.Get(), content.data() + filled, wanted, &read, nullptr))
            return false;
        filled += read;
        if (read == 0)
            break;
        if (filled == content.size())
            content.resize(content.size() * 2);
    }
    content.resize(filled);
    return true;
}

// The turns are a lock of the path's own, not a lock on the file: a file that is open here could
// not be replaced on every Windows file system.
unsigned long UpdateWholeFile(const std::wstring& path,
                              const std::function<std::string(const std::string&)>& change) {
    // Held from the read to the move. Otherwise two updates could start from the same content and
    // the later one would drop the earlier one's change.
    const PathLock turn(L"update", path);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    std::string content;
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        // Only a missing file counts as empty; a missing folder, for one, gives another code and
        // is returned.
        if (error != ERROR_FILE_NOT_FOUND)
            return error;
    } else {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            return ERROR_ACCESS_DENIED;
        if (attributes & FILE_ATTRIBUTE_READONLY)
            return ERROR_ACCESS_DENIED;
        if (!ReadWholeFile(path, content))
            return ::GetLastError();
    }
    // Changed first, so that a change that throws leaves no file behind.
    const std::string changed = change(content);
    std::wstring temporary;
    OwnedHandle file = CreateBeside(
        path, attributes == INVALID_FILE_ATTRIBUTES ? 0 : attributes & kKeptMarks, temporary);
    if (!file.Valid())
        return ::GetLastError();
    // The order matters: the data is flushed before it takes the name, and the handle is closed
    // before the move because it shares nothing. The chain stops at the first step that fails.
    const bool written = WriteAll(file.Get(), changed) && ::FlushFileBuffers(file.Get()) &&
                         file.Close() &&
                         ::MoveFileExW(temporary.c_str(), path.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (written)
        return 0;
    // Saved first, since closing and deleting may overwrite the last error.
    const DWORD error = ::GetLastError();
    file.Close();
    ::DeleteFileW(temporary.c_str());
    return error;
}

// Opened for appending only, every write lands at the end as one piece.
bool AppendWholeLines(const std::wstring& path, std::string_view headerIfCreated,
                      std::string_view bytes) {
    const PathLock turn(L"append", FolderOf(path));
    const OwnedHandle file(::CreateFileW(path.c_str(), FILE_APPEND_DATA | SYNCHRONIZE, kShareAll,
                                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return false;
    // OPEN_ALWAYS succeeds either way and tells the cases apart only through the last error, so it
    // is read before another system call can change it.
    const bool created = ::GetLastError() != ERROR_ALREADY_EXISTS;
    // Turns away names that open something other than a disk file, such as a device or a pipe.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK)
        return false;
    if (!created)
        return WriteAll(file.Get(), bytes);
    // Joined so that the header and the first lines are handed over in the same write.
    std::string whole(headerIfCreated);
    whole += bytes;
    return WriteAll(file.Get(), whole);
}

}  // namespace kd::win32
