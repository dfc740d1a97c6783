// Making files and their names survive a crash or a power loss, reading back what the disk holds,
// and renaming without replacing. Each returns the system's error code, 0 on success.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kd::win32 {

unsigned long FlushFileToDisk(const std::wstring& path);

// Windows offers no flush of a folder's entries; the renames of this layer are made with
// write-through instead. Only tells whether the folder of filePath can be opened.
unsigned long CheckFolderOf(const std::wstring& filePath);

// Reads past the system's cache, handing every piece to each.
unsigned long ReadPastCache(const std::wstring& path,
                            const std::function<void(std::string_view)>& each);

// Moves the file at from to the name to unless something exists there (ERROR_ALREADY_EXISTS), on
// the disk when it returns. Across volumes it moves nothing: ERROR_NOT_SAME_DEVICE.
unsigned long MoveWithoutReplacing(const std::wstring& from, const std::wstring& to);

}  // namespace kd::win32
