// What the account that runs this process may change at a path, as the file system decides it for
// that account.
#pragma once

#include <QString>

namespace kd {

struct PathAccess {
    bool Exists = false;
    // The file's own mark against changes, which the program's replacing writes respect also where
    // the account could write regardless: on Linux a mode without any write bit, on Windows the
    // read-only attribute.
    bool ReadOnly = false;
    // A file's content may be written; a folder's entries may be created, replaced and removed.
    bool Writable = false;
};

// Symbolic links are followed, as the program's writes follow them.
PathAccess ReadPathAccess(const QString& path);

}  // namespace kd
