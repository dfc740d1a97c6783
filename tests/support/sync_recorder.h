// Records the file syncs of the process. Compiled into a test executable, it takes the place of
// fsync and fdatasync for the program's code and for the Qt library alike.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kd {

struct RecordedSync {
    bool Folder = false;        // the synced descriptor is a folder
    QString Path;               // what the descriptor names at the time of the sync
    QByteArray SyncedContent;   // a file's content as synced
    QByteArray WatchedContent;  // what the watched path held at the time of the sync
};

// Starts a fresh record; the watched path is read at every sync, so the record shows whether a
// rename over it came before or after.
void StartRecordingSyncs(const QString& watchedPath);
QList<RecordedSync> StopRecordingSyncs();

// A file holding newContent was synced while the watched path still held something else.
bool DataSyncedBeforeRename(const QList<RecordedSync>& syncs, const QByteArray& newContent);
// The folder was synced once the watched path held newContent.
bool FolderSyncedAfterRename(const QList<RecordedSync>& syncs, const QString& folder,
                             const QByteArray& newContent);

}  // namespace kd
