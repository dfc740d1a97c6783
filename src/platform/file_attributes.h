// The read-only and hidden marks of files and folders, and removing files and folders.
#pragma once

#include <QFlags>
#include <QString>

namespace kd {

// On Linux a hidden entry is one whose name starts with '.', which no mark changes; read-only means
// no write permission.
enum class PathAttribute { ReadOnly = 0x1, Hidden = 0x2 };
Q_DECLARE_FLAGS(PathAttributes, PathAttribute)
Q_DECLARE_OPERATORS_FOR_FLAGS(PathAttributes)

// Gives the file or folder exactly these marks; none makes it a plain writable entry. On Linux
// read-only takes every write permission away, and without it the owner may write. False when the
// path is missing or the marks cannot be set.
bool WritePathAttributes(const QString& path, PathAttributes attributes);
// Takes these marks away and leaves the others.
bool RemovePathAttributes(const QString& path, PathAttributes attributes);

// Removes a file, or a symbolic link itself, never what it points to. Returns the system's error
// text, empty on success.
QString RemoveFile(const QString& path);
// Removes an empty folder. Returns the system's error text, empty on success.
QString RemoveEmptyFolder(const QString& path);

}  // namespace kd
