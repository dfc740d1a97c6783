#include "platform/durable_files.h"

#include "platform/linux/file_descriptor.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kd {

QString SyncFolderOf(const QString& filePath) {
    const QByteArray nativeFilePath = QFile::encodeName(filePath);
    const qsizetype slash = nativeFilePath.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : nativeFilePath.left(slash);
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid())
        return qt_error_string(errno);
    while (::fsync(fd.Get()) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP ? QString() : qt_error_string(errno);
    }
    return QString();
}

}  // namespace kd
