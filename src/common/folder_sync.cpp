/*
 * Makes a rename durable by opening the parent folder and calling fsync on it, again whenever a
 * signal interrupts.
 */
#include "common/folder_sync.h"

#include "platform/linux/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace kd {

int SyncFolderOf(const QByteArray& nativeFilePath) {
    const qsizetype slash = nativeFilePath.lastIndexOf('/');
    // "a.csv" gives ".", "/a.csv" gives "/" and "/x/a.csv" gives "/x"; without the middle case the
    // root would become an empty name.
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : nativeFilePath.left(slash);
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid())
        return errno;
    while (::fsync(fd.Get()) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP ? 0 : errno;
    }
    return 0;
}

}  // namespace kd
