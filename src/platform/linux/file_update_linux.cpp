#include "platform/file_update.h"

#include "platform/durable_files.h"
#include "platform/linux/file_descriptor.h"
#include "platform/linux/write_permission.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kd {
namespace {

QString SystemText() {
    return qt_error_string(errno);
}

// The whole file from its start; false with errno set on a read error.
bool ReadAll(int fd, QByteArray& content) {
    // Most INI files fit into the first buffer and take a single read.
    content.resize(16 * 1024);
    qsizetype filled = 0;
    for (;;) {
        const qsizetype wanted = content.size() - filled;
        const ssize_t count = ::pread(fd, content.data() + filled, wanted, filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        filled += count;
        if (count < wanted)
            break;
        content.resize(content.size() * 2);
    }
    content.truncate(filled);
    return true;
}

bool LockExclusive(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Writes a temporary file beside the target and renames it over, so that a reader sees either
// the old or the new file, never a part. The data is on the disk before the rename, and the
// folder's new entry after it, so that a power loss keeps the old or the new file too.
QString ReplaceFile(const QString& filePath, const QByteArray& nativePath, QByteArrayView bytes,
                    mode_t mode) {
    QByteArray temporaryPath = nativePath + ".XXXXXX";
    const FileDescriptor temporary(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!temporary.Valid())
        return SystemText();
    const bool written = ::fchmod(temporary.Get(), mode) == 0 && WriteAll(temporary.Get(), bytes) &&
                         ::fsync(temporary.Get()) == 0 &&
                         ::rename(temporaryPath.constData(), nativePath.constData()) == 0;
    if (!written) {
        const QString error = SystemText();
        ::unlink(temporaryPath.constData());
        return error;
    }
    return SyncFolderOf(filePath);
}

}  // namespace

bool ReadFileContent(const QString& path, QByteArray& content) {
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    return fd.Valid() && ReadAll(fd.Get(), content);
}

QString UpdateFile(const QString& path,
                   const std::function<QByteArray(const QByteArray&)>& change) {
    const QByteArray nativePath = QFile::encodeName(path);
    // The lock sits on the file itself; a writer that got it on a file another writer has
    // meanwhile renamed over tries again on the new one.
    for (;;) {
        const FileDescriptor fd(
            ::open(nativePath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
        if (!fd.Valid())
            return SystemText();
        if (!LockExclusive(fd.Get()))
            return SystemText();
        struct stat locked {};
        struct stat named {};
        if (::fstat(fd.Get(), &locked) != 0)
            return SystemText();
        if (::stat(nativePath.constData(), &named) != 0 || named.st_dev != locked.st_dev ||
            named.st_ino != locked.st_ino) {
            continue;
        }
        if (!ModeWritable(locked.st_mode))
            return qt_error_string(EACCES);
        QByteArray content;
        if (!ReadAll(fd.Get(), content))
            return SystemText();
        return ReplaceFile(path, nativePath, change(content), locked.st_mode & 07777);
    }
}

}  // namespace kd
