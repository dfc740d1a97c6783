/*
 * Builds a chain of folders and writes new files into the last one. The constructor opens the base
 * and then each step, keeping every handle, so a folder is checked and pinned before anything is
 * made below it. Writing fills a temporary file in the last folder and renames it at the end.
 * Failures of either stage carry the step number: with two steps, 0 is the base, 1 and 2 the
 * folders and 3 the file.
 */
#include "platform/win32/pinned_folders.h"

#include <algorithm>
#include <cwchar>

namespace kd::win32 {
namespace {

constexpr int kTemporaryNameAttempts = 100;
// FILETIME counts 100-nanosecond steps since 1601-01-01 UTC.
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksFrom1601To1970 = 116'444'736'000'000'000;

using Kind = FolderStepError::Kind;

[[noreturn]] void Fail(Kind kind, std::size_t step, unsigned long code = 0) {
    throw FolderStepError(kind, code, step);
}

// Shares reading and writing but not deletion: the folder keeps its name while it is held.
OwnedHandle HoldFolder(const std::wstring& path, DWORD linkFlag, std::size_t step) {
    // Backup semantics are required for CreateFileW to open a folder at all.
    OwnedHandle folder(::CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | linkFlag, nullptr));
    if (!folder.Valid())
        Fail(Kind::System, step, ::GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(folder.Get(), &information))
        Fail(Kind::System, step, ::GetLastError());
    // Tested before the directory attribute because a junction carries both and must count as a
    // link.
    if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        Fail(Kind::LinkInTheWay, step);
    if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        Fail(Kind::FileInTheWay, step);
    return folder;
}

FILETIME FileTimeOf(std::int64_t milliseconds) {
    // For example, 1000 ms adds 10,000,000 ticks to the 1970 offset; the sum is then split into
    // two 32-bit halves.
    const auto ticks =
        static_cast<std::uint64_t>(milliseconds * kTicksPerMillisecond + kTicksFrom1601To1970);
    FILETIME time{};
    time.dwLowDateTime = static_cast<DWORD>(ticks);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

}  // namespace

PinnedFolders::PinnedFolders(const std::wstring& base, const std::vector<std::wstring>& steps)
    : path_(base), steps_(steps.size()) {
    // Without the reparse flag the open follows links, so the attributes checked are those of the
    // base's target.
    held_.push_back(HoldFolder(path_, 0, 0));
    for (std::size_t step = 0; step < steps.size(); ++step) {
        path_ += L'\\' + steps[step];
        // An existing entry may be a folder, a file or a link; HoldFolder below tells them apart.
        // There the reparse flag opens a link itself instead of its target.
        if (!::CreateDirectoryW(path_.c_str(), nullptr) &&
            ::GetLastError() != ERROR_ALREADY_EXISTS) {
            Fail(Kind::System, step + 1, ::GetLastError());
        }
        held_.push_back(HoldFolder(path_, FILE_FLAG_OPEN_REPARSE_POINT, step + 1));
    }
}

void PinnedFolders::WriteNewFile(const std::wstring& name, std::optional<std::int64_t> lastWriteMs,
                                 const std::function<void(const Sink&)>& produce) const {
    const std::wstring target = path_ + L'\\' + name;
    // Fails early, before produce does any work. The move at the end decides again, as the name
    // may be taken meanwhile.
    const DWORD existing = ::GetFileAttributesW(target.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES) {
        Fail(existing & FILE_ATTRIBUTE_REPARSE_POINT ? Kind::LinkInTheWay : Kind::Exists,
             steps_ + 1);
    }
    // Short, so that it fits wherever the final name does.
    std::wstring temporary;
    OwnedHandle file;
    for (int attempt = 0; !file.Valid() && attempt < kTemporaryNameAttempts; ++attempt) {
        wchar_t suffix[16] = {};
        std::swprintf(suffix, 16, L".kdz-%08lx",
                      static_cast<unsigned long>(::GetTickCount64() * 2654435761u + attempt));
        temporary = path_ + L'\\' + suffix;
        file = OwnedHandle(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                         nullptr));
        // Only a name already in use is worth another attempt; other errors would repeat.
        if (!file.Valid() && ::GetLastError() != ERROR_FILE_EXISTS)
            Fail(Kind::System, steps_ + 1, ::GetLastError());
    }
    if (!file.Valid())
        Fail(Kind::System, steps_ + 1, ERROR_FILE_EXISTS);
    try {
        produce([&](std::string_view piece) {
            while (!piece.empty()) {
                DWORD written = 0;
                // WriteFile takes a 32-bit length, so larger pieces go out in chunks of at most 1
                // GiB.
                const auto wanted =
                    static_cast<DWORD>(std::min<std::size_t>(piece.size(), 1u << 30));
                if (!::WriteFile(file.Get(), piece.data(), wanted, &written, nullptr)) {
                    Fail(Kind::System, steps_ + 1, ::GetLastError());
                }
                piece.remove_prefix(written);
            }
        });
        if (lastWriteMs) {
            const FILETIME time = FileTimeOf(*lastWriteMs);
            ::SetFileTime(file.Get(), nullptr, nullptr, &time);
        }
        // Closed before the move, because the handle shares nothing and would block the rename.
        if (!file.Close())
            Fail(Kind::System, steps_ + 1, ::GetLastError());
        // Without the replace flag the move fails when the target exists, which keeps a file
        // created in the meantime.
        if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
                Fail(Kind::Exists, steps_ + 1);
            Fail(Kind::System, steps_ + 1, error);
        }
    } catch (...) {
        // Does nothing if the file is already closed; an open handle would keep the temporary file
        // from being deleted.
        file.Close();
        ::DeleteFileW(temporary.c_str());
        throw;
    }
}

}  // namespace kd::win32
