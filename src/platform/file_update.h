// Files that several processes read and change: reading one whole, and changing one so that the
// changes of all processes take turns and a reader, a crash or a power loss finds the old or the
// new content, never a part of either.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kd {

// The whole content of the file; false when it cannot be opened or read (a missing file too).
// Needs no lock: an update puts a complete file in place at once.
bool ReadFileContent(const QString& path, QByteArray& content);

// Reads the file and puts what change makes of its content in its place: written beside it under a
// temporary name, on the disk, renamed over it with its permissions, the folder's new entry on the
// disk too. A missing file reads as empty and is created. Updates of one file by any process take
// turns. A file marked read-only (on Linux a mode without any write bit) is refused with the
// system's "permission denied". Returns the system's error text, empty on success; after a failure
// the file holds what it held before.
QString UpdateFile(const QString& path, const std::function<QByteArray(const QByteArray&)>& change);

}  // namespace kd
