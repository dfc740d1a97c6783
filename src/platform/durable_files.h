// Making files and their names survive a crash or a power loss.
#pragma once

#include <QString>

namespace kd {

// Makes the entries of the folder that holds filePath durable, after a file was created, renamed
// or removed there. Returns the system's error text, empty on success; a file system that cannot
// sync a folder has nothing to sync and gives no error.
QString SyncFolderOf(const QString& filePath);

}  // namespace kd
