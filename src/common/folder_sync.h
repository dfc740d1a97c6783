// Durability of renames: a file renamed into a folder keeps its new name through a power loss only
// once the folder itself has been synced.
#pragma once

#include <QByteArray>

namespace kd {

// Syncs the entries of the folder that holds the file at nativeFilePath. Returns 0, or the errno of
// the failure; a file system that cannot sync a folder has nothing to sync and gives 0.
int SyncFolderOf(const QByteArray& nativeFilePath);

}  // namespace kd
