#include "common/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kd {

int SyncFolderOf(const QByteArray& nativeFilePath) {
    const qsizetype slash = nativeFilePath.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : nativeFilePath.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EINVAL && errno != ENOTSUP)
            error = errno;
        break;
    }
    ::close(fd);
    return error;
}

}  // namespace kd
