#include "common/ini_file.h"

#include "common/ini_format.h"
#include "common/program_folder.h"
#include "platform/durable_files.h"
#include "platform/linux/file_descriptor.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kd {
namespace {

constexpr int kWriteAttempts = 11;
constexpr int kRetryDelayMs = 100;

QString ErrorText(const QString& filePath, const QString& systemText) {
    return QStringLiteral("Cannot write %1: %2").arg(filePath, systemText);
}

QString ErrorText(const QString& filePath, int errorCode) {
    return ErrorText(filePath, qt_error_string(errorCode));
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

// Writers rename a complete file over the old one, so a reader needs no lock.
QByteArray FileContent(const QString& filePath) {
    const FileDescriptor fd(::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC));
    QByteArray content;
    if (!fd.Valid() || !ReadAll(fd.Get(), content))
        return {};
    return content;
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
        return ErrorText(filePath, errno);
    const bool written = ::fchmod(temporary.Get(), mode) == 0 && WriteAll(temporary.Get(), bytes) &&
                         ::fsync(temporary.Get()) == 0 &&
                         ::rename(temporaryPath.constData(), nativePath.constData()) == 0;
    if (!written) {
        const int errorCode = errno;
        ::unlink(temporaryPath.constData());
        return ErrorText(filePath, errorCode);
    }
    if (const QString error = SyncFolderOf(filePath); !error.isEmpty())
        return ErrorText(filePath, error);
    return {};
}

}  // namespace

QString ReadIniFileString(const QString& filePath, QStringView section, QStringView key) {
    return IniValue(FileContent(filePath), section, key);
}

void ReadIniFileSection(const QString& filePath, QStringView section, QStringList& list) {
    AppendIniKeys(FileContent(filePath), section, list);
}

void ReadIniFileSections(const QString& filePath, QStringList& list) {
    AppendIniSections(FileContent(filePath), list);
}

bool IniFileModeWritable(unsigned mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

QString TryWriteIniFileString(const QString& filePath, QStringView section, QStringView key,
                              const QString& value) {
    const QByteArray nativePath = QFile::encodeName(filePath);
    // The lock sits on the file itself; a writer that got it on a file another writer has
    // meanwhile renamed over tries again on the new one.
    for (;;) {
        const FileDescriptor fd(
            ::open(nativePath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
        if (!fd.Valid())
            return ErrorText(filePath, errno);
        if (!LockExclusive(fd.Get()))
            return ErrorText(filePath, errno);
        struct stat locked {};
        struct stat named {};
        if (::fstat(fd.Get(), &locked) != 0)
            return ErrorText(filePath, errno);
        if (::stat(nativePath.constData(), &named) != 0 || named.st_dev != locked.st_dev ||
            named.st_ino != locked.st_ino) {
            continue;
        }
        if (!IniFileModeWritable(locked.st_mode)) {
            return ErrorText(filePath, EACCES);
        }
        QByteArray content;
        if (!ReadAll(fd.Get(), content))
            return ErrorText(filePath, errno);
        const QByteArray updated = IniWithValue(content, section, key, value);
        return ReplaceFile(filePath, nativePath, updated, locked.st_mode & 07777);
    }
}

void WriteIniFileString(const QString& filePath, QStringView section, QStringView key, bool raising,
                        const QString& value) {
    QString error;
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kRetryDelayMs);
        error = TryWriteIniFileString(filePath, section, key, value);
        if (error.isEmpty())
            return;
    }
    if (raising)
        throw IniWriteError(error);
}

QString ReadIniString(const QString& relativePath, QStringView section, QStringView key) {
    return ReadIniFileString(ProgramPath(relativePath), section, key);
}

void ReadIniSection(const QString& relativePath, QStringView section, QStringList& list) {
    ReadIniFileSection(ProgramPath(relativePath), section, list);
}

void ReadIniSections(const QString& relativePath, QStringList& list) {
    ReadIniFileSections(ProgramPath(relativePath), list);
}

void WriteIniString(const QString& relativePath, QStringView section, QStringView key, bool raising,
                    const QString& value) {
    WriteIniFileString(ProgramPath(relativePath), section, key, raising, value);
}

}  // namespace kd
