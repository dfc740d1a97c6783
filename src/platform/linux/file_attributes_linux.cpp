/*
 * Maps the read-only mark to the write bits of the file mode and removes entries with unlink and
 * rmdir. The hidden mark is accepted but changes nothing.
 */
#include "platform/file_attributes.h"

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace kd {
namespace {

// Permission bits directly: Qt's "user" permissions describe the caller's access, not the file.
bool SetWritable(const QString& path, bool writable) {
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status {};
    if (::stat(encoded.constData(), &status) != 0)
        return false;
    // Write permission comes back for the owner alone: 0664 made read-only is 0444, and made
    // writable again it is 0644.
    const mode_t mode =
        writable ? status.st_mode | S_IWUSR : status.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    // st_mode also holds the file type; the mask keeps the permission, set-id and sticky bits.
    return ::chmod(encoded.constData(), mode & 07777) == 0;
}

// The system call runs as the argument, so errno is still its own here.
QString ResultText(int result) {
    return result == 0 ? QString() : qt_error_string(errno);
}

}  // namespace

bool WritePathAttributes(const QString& path, PathAttributes attributes) {
    return SetWritable(path, !attributes.testFlag(PathAttribute::ReadOnly));
}

bool RemovePathAttributes(const QString& path, PathAttributes attributes) {
    // Without ReadOnly there is nothing to take away, so the path is not looked at.
    return !attributes.testFlag(PathAttribute::ReadOnly) || SetWritable(path, true);
}

QString RemoveFile(const QString& path) {
    return ResultText(::unlink(QFile::encodeName(path).constData()));
}

QString RemoveEmptyFolder(const QString& path) {
    return ResultText(::rmdir(QFile::encodeName(path).constData()));
}

}  // namespace kd
