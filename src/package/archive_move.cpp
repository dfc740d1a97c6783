#include "package/archive_move.h"

#include "package/encrypted_archive.h"
#include "platform/durable_files.h"
#include "platform/linux/file_descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zlib.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kCopyChunk = 1024 * 1024;
constexpr char kTemporaryCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kTemporaryLength = 6;

class MoveFailure {
public:
    MoveFailure(const QString& source, const QString& target)
        : subject_(source + u" → "_s + target) {}
    [[noreturn]] void Throw(const QString& reason) const {
        throw ArchiveError(subject_ + u": "_s + reason);
    }
    [[noreturn]] void ThrowErrno() const { Throw(qt_error_string(errno)); }

private:
    QString subject_;
};

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

void SyncFile(const QString& path, const MoveFailure& failure) {
    FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid() || ::fsync(file.Get()) != 0)
        failure.ThrowErrno();
}

// False when the two are on different file systems.
bool RenameWithoutReplacing(const QString& from, const QString& to, const MoveFailure& failure) {
    const QByteArray nativeFrom = Native(from);
    const QByteArray nativeTo = Native(to);
    if (::renameat2(AT_FDCWD, nativeFrom.constData(), AT_FDCWD, nativeTo.constData(),
                    RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EXDEV)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        failure.ThrowErrno();
    // A file system without the no-replace flag.
    if (QFileInfo::exists(to))
        failure.Throw(qt_error_string(EEXIST));
    if (::rename(nativeFrom.constData(), nativeTo.constData()) == 0)
        return true;
    if (errno == EXDEV)
        return false;
    failure.ThrowErrno();
}

quint32 Crc(quint32 crc, const char* data, qsizetype size) {
    return static_cast<quint32>(
        crc32_z(crc, reinterpret_cast<const Bytef*>(data), static_cast<z_size_t>(size)));
}

struct CopyFacts {
    qint64 Size = 0;
    quint32 Crc = 0;
};

// Reads the descriptor to its end, handing every chunk to `each`.
CopyFacts ReadThrough(int fd, const MoveFailure& failure,
                      const std::function<void(const char*, qsizetype)>& each) {
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    CopyFacts facts;
    for (;;) {
        const ssize_t read = ::read(fd, buffer.data(), static_cast<size_t>(buffer.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            failure.ThrowErrno();
        if (read == 0)
            return facts;
        each(buffer.constData(), read);
        facts.Size += read;
        facts.Crc = Crc(facts.Crc, buffer.constData(), read);
    }
}

// Reads the copy back from the disk: its pages are dropped from memory first, so that what is
// compared is what the device holds.
CopyFacts ReadBack(const QString& path, const MoveFailure& failure) {
    const FileDescriptor file(::open(Native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid())
        failure.ThrowErrno();
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_DONTNEED);
    return ReadThrough(file.Get(), failure, [](const char*, qsizetype) {});
}

// Copies source under a temporary name beside target and renames that to target. Removes the
// temporary file when anything fails.
void CopyIntoPlace(const QString& source, const QString& target, const MoveFailure& failure) {
    FileDescriptor from(::open(Native(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!from.Valid() || ::fstat(from.Get(), &status) != 0)
        failure.ThrowErrno();
    QString temporary;
    int fd = -1;
    while (fd < 0) {
        temporary = TemporaryPathFor(target);
        fd = ::open(Native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    status.st_mode & 0777);
        if (fd < 0 && errno != EEXIST)
            failure.ThrowErrno();
    }
    FileDescriptor to(fd);
    try {
        const CopyFacts copied =
            ReadThrough(from.Get(), failure, [&](const char* data, qsizetype size) {
                if (!WriteAll(to.Get(), QByteArrayView(data, size)))
                    failure.ThrowErrno();
            });
        if (::fsync(to.Get()) != 0 || !to.Close())
            failure.ThrowErrno();
        const CopyFacts landed = ReadBack(temporary, failure);
        if (landed.Size != copied.Size || landed.Crc != copied.Crc)
            failure.Throw(u"the copy on the disk differs from the archive"_s);
        if (!RenameWithoutReplacing(temporary, target, failure))
            failure.Throw(qt_error_string(EXDEV));
    } catch (const ArchiveError&) {
        ::unlink(Native(temporary).constData());
        throw;
    }
}

}  // namespace

QString TemporaryPathFor(const QString& finalPath) {
    QString path = finalPath + u'.';
    QRandomGenerator* random = QRandomGenerator::global();
    for (int i = 0; i < kTemporaryLength; ++i)
        path += QLatin1Char(
            kTemporaryCharacters[random->bounded(int(sizeof kTemporaryCharacters) - 1)]);
    return path;
}

void MoveArchiveIntoPlace(const QString& source, const QString& target) {
    const MoveFailure failure(source, target);
    // The data reaches the disk before any name there points at it.
    SyncFile(source, failure);
    // The folder sync is only a wish: the name is in place either way.
    if (RenameWithoutReplacing(source, target, failure)) {
        SyncFolderOf(target);
        return;
    }
    CopyIntoPlace(source, target, failure);
    SyncFolderOf(target);
    if (::unlink(Native(source).constData()) != 0) {
        const int error = errno;
        ::unlink(Native(target).constData());
        failure.Throw(qt_error_string(error));
    }
}

}  // namespace kd
