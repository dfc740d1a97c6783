// What the account that runs this process may change at a path, as the file system decides it.
#pragma once

#include <string>

namespace kd::win32 {

struct PathRights {
    bool Exists = false;
    bool ReadOnly = false;  // a file's read-only attribute
    bool Writable = false;  // a file's content, or a folder's entries
};

// Asks the file system by opening the path for the access a write needs, closed again at once;
// links are followed.
PathRights ReadPathRights(const std::wstring& path);

}  // namespace kd::win32
