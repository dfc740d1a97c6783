/*
 * Judges write access from owner, group and mode bits instead of trying a write, so the answer can
 * be had for an account other than the running one. ReadPathAccess takes the snapshot of the path,
 * and AccountCanWrite decides from it without touching the disk.
 */
#include "write_access.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kd {

Account CurrentAccount() {
    Account account;
    account.Uid = ::getuid();
    account.Gids.append(::getgid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        QList<gid_t> groups(count);
        // A failed second call returns -1, so the loop adds nothing and the primary group stays.
        const int read = ::getgroups(count, groups.data());
        for (int i = 0; i < read; ++i)
            account.Gids.append(groups[i]);
    }
    return account;
}

PathAccess ReadPathAccess(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    PathAccess access;
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return access;
    access.Exists = true;
    access.Uid = info.st_uid;
    access.Gid = info.st_gid;
    access.Mode = info.st_mode;
    struct statvfs fileSystem {};
    access.ReadOnlyFileSystem =
        ::statvfs(native.constData(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0;
    return access;
}

bool AccountCanWrite(const PathAccess& path, const Account& account) {
    if (!path.Exists || path.ReadOnlyFileSystem)
        return false;
    if (account.Uid == 0)
        return true;
    const bool folder = S_ISDIR(path.Mode);
    unsigned write = S_IWOTH;
    unsigned search = S_IXOTH;
    // The first matching class decides alone: an owner with mode 0464 is refused although the
    // group may write.
    if (account.Uid == path.Uid) {
        write = S_IWUSR;
        search = S_IXUSR;
    } else if (account.Gids.contains(path.Gid)) {
        write = S_IWGRP;
        search = S_IXGRP;
    }
    // A group member needs 030 on a folder: 0775 passes, 0765 has only 020 and fails.
    const unsigned needed = folder ? write | search : write;
    return (path.Mode & needed) == needed;
}

}  // namespace kd
