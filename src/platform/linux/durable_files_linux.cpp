/*
 * Syncs, reads and renames files by direct system calls and reports failures as text made from
 * errno. That text has to be made before another call can change errno. The return statements do
 * so: their value is built before the FileDescriptor destructor closes the file.
 */
#include "platform/durable_files.h"

#include "platform/linux/file_descriptor.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>  // renameat2

#include <fcntl.h>
#include <unistd.h>

namespace kd {
namespace {

constexpr qsizetype kReadChunk = 1024 * 1024;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

QString SystemText() {
    return qt_error_string(errno);
}

RenameResult Failed(const QString& error) {
    return {RenameOutcome::Failed, error};
}

// Call this straight after the failed rename, as it reads the errno that rename left.
RenameResult AfterRenameError() {
    if (errno == EXDEV)
        return {RenameOutcome::OtherFileSystem, SystemText()};
    return Failed(SystemText());
}

}  // namespace

QString SyncFile(const QString& path) {
    // A descriptor opened for reading is enough for fsync, so a file without write permission can
    // be synced too.
    const FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid() || ::fsync(file.Get()) != 0)
        return SystemText();
    return QString();
}

QString SyncFolderOf(const QString& filePath) {
    const QByteArray nativeFilePath = Native(filePath);
    const qsizetype slash = nativeFilePath.lastIndexOf('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d". Without the middle case a
    // file in the root would give an empty folder name, which cannot be opened.
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : nativeFilePath.left(slash);
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid())
        return SystemText();
    while (::fsync(fd.Get()) != 0) {
        // A signal cut the sync short, so nothing is known to be on the disk yet.
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP ? QString() : SystemText();
    }
    return QString();
}

// The file's pages are dropped from memory first, so that what is read is what the device holds.
QString ReadFromDisk(const QString& path, const std::function<void(QByteArrayView)>& each) {
    const FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid())
        return SystemText();
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_DONTNEED);
    // The buffer can start uninitialised because only bytes that read has filled are handed on.
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t read = ::read(file.Get(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return SystemText();
        if (read == 0)
            return QString();
        // The view covers just the bytes of this read, which may be fewer than a full chunk. The
        // next read overwrites them, so each must copy what it wants to keep.
        each(QByteArrayView(buffer.constData(), read));
    }
}

RenameResult RenameWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray nativeFrom = Native(from);
    const QByteArray nativeTo = Native(to);
    if (::renameat2(AT_FDCWD, nativeFrom.constData(), AT_FDCWD, nativeTo.constData(),
                    RENAME_NOREPLACE) == 0) {
        return {RenameOutcome::Renamed, QString()};
    }
    // EINVAL comes from a file system that does not know the flag and ENOSYS from a kernel without
    // the call. Any other error, such as EEXIST for a name already taken, is the final answer.
    if (errno != EINVAL && errno != ENOSYS)
        return AfterRenameError();
    // A file system without the no-replace flag.
    if (QFileInfo::exists(to))
        return Failed(qt_error_string(EEXIST));
    if (::rename(nativeFrom.constData(), nativeTo.constData()) == 0)
        return {RenameOutcome::Renamed, QString()};
    return AfterRenameError();
}

}  // namespace kd
