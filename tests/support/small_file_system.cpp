/*
 * Mounts a tmpfs of a given size on a folder, reports its free space and unmounts it on
 * destruction.
 */
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <sys/mount.h>

namespace kd {

SmallFileSystem::SmallFileSystem(qint64 bytes, const QString& mountPoint)
    : path_(mountPoint.isEmpty() ? dir_.path() : mountPoint) {
    QDir().mkpath(path_);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0,
                       options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem() {
    // Detaching works even while files on it are open, and it happens before dir_ removes its
    // folder.
    if (mounted_)
        ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

qint64 SmallFileSystem::FreeBytes() const {
    return QStorageInfo(path_).bytesAvailable();
}

}  // namespace kd
