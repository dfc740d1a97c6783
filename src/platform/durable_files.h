// Making files and their names survive a crash or a power loss, reading back what the disk holds,
// and renaming without replacing.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace kd {

// Puts the file's data on the disk. Returns the system's error text, empty on success.
QString SyncFile(const QString& path);

// Makes the entries of the folder that holds filePath durable, after a file was created, renamed
// or removed there. Returns the system's error text, empty on success; a file system that cannot
// sync a folder has nothing to sync and gives no error.
QString SyncFolderOf(const QString& filePath);

// Reads the file as the disk holds it, not from what the system keeps of it in memory, handing
// every piece to each. Returns the system's error text, empty on success.
QString ReadFromDisk(const QString& path, const std::function<void(QByteArrayView)>& each);

enum class RenameOutcome { Renamed, OtherFileSystem, Failed };
struct RenameResult {
    RenameOutcome Outcome = RenameOutcome::Failed;
    QString Error;  // the system's error text unless renamed
};

// Gives the file at from the name to unless something exists under it; never replaces. A rename
// across file systems is not made: OtherFileSystem.
RenameResult RenameWithoutReplacing(const QString& from, const QString& to);

}  // namespace kd
