/*
 * Takes the place of fsync and fdatasync and, while recording is on, notes what the synced
 * descriptor and one watched path held just before each sync. StartRecordingSyncs sets the path
 * and empties the list, the two C functions fill it through Record and then make the real system
 * call, and StopRecordingSyncs returns the list for the two predicates to search. A mutex guards
 * this shared state, as syncs can come from several threads.
 */
#include "support/sync_recorder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

namespace kd {
namespace {

struct SyncRecord {
    std::mutex Lock;
    bool Recording = false;
    QByteArray WatchedPath;
    QList<RecordedSync> Syncs;
};

// Built on first use, so a sync made during static initialisation already finds it.
SyncRecord& Shared() {
    static SyncRecord record;
    return record;
}

// pread leaves the descriptor's own offset alone, so the program's next read or write goes on
// where it was. A descriptor not open for reading gives empty content.
QByteArray ReadFrom(int fd) {
    QByteArray content;
    char buffer[4096];
    for (off_t at = 0;; at += static_cast<off_t>(sizeof buffer)) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, at);
        if (count <= 0)
            return content;
        content.append(buffer, count);
    }
}

QByteArray Content(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray content = ReadFrom(fd);
    ::close(fd);
    return content;
}

void Record(int fd) {
    SyncRecord& shared = Shared();
    const std::lock_guard guard(shared.Lock);
    if (!shared.Recording)
        return;
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return;
    RecordedSync sync;
    sync.Folder = S_ISDIR(status.st_mode);
    char path[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path);
    if (length > 0)
        sync.Path = QFile::decodeName(QByteArray(path, length));
    if (S_ISREG(status.st_mode))
        sync.SyncedContent = ReadFrom(fd);
    sync.WatchedContent = Content(shared.WatchedPath);
    shared.Syncs.append(sync);
}

}  // namespace

void StartRecordingSyncs(const QString& watchedPath) {
    SyncRecord& shared = Shared();
    const std::lock_guard guard(shared.Lock);
    shared.WatchedPath = QFile::encodeName(watchedPath);
    shared.Syncs.clear();
    shared.Recording = true;
}

QList<RecordedSync> StopRecordingSyncs() {
    SyncRecord& shared = Shared();
    const std::lock_guard guard(shared.Lock);
    shared.Recording = false;
    return shared.Syncs;
}

// Had the rename come first, the watched path would already hold newContent at the sync and the
// last condition would fail.
bool DataSyncedBeforeRename(const QList<RecordedSync>& syncs, const QByteArray& newContent) {
    return std::any_of(syncs.begin(), syncs.end(), [&](const RecordedSync& sync) {
        return !sync.Folder && sync.SyncedContent == newContent &&
               sync.WatchedContent != newContent;
    });
}

bool FolderSyncedAfterRename(const QList<RecordedSync>& syncs, const QString& folder,
                             const QByteArray& newContent) {
    return std::any_of(syncs.begin(), syncs.end(), [&](const RecordedSync& sync) {
        return sync.Folder && sync.Path == folder && sync.WatchedContent == newContent;
    });
}

}  // namespace kd

extern "C" int fsync(int fd) {
    kd::Record(fd);
    // Goes straight to the kernel, since calling fsync here would enter this function again.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
    kd::Record(fd);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}
