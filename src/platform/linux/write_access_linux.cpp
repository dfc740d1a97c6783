/*
 * Combines what stat and statvfs report about a path with the real user and groups of the process,
 * and leaves the verdict to AccountCanWrite. ReadOnly and Writable are separate answers: for root,
 * a file of mode 0444 on a writable file system gets both.
 */
#include "platform/write_access.h"

#include "platform/linux/write_permission.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kd {
namespace {

// The real user and groups of this process: the account that runs the check.
Account CurrentAccount() {
    Account account;
    account.Uid = ::getuid();
    account.Gids.append(::getgid());
    // A size of zero only asks for the count, which sizes the list for the second call.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        QList<gid_t> groups(count);
        const int read = ::getgroups(count, groups.data());
        // A failed second call returns -1, so the loop adds nothing.
        for (int i = 0; i < read; ++i)
            account.Gids.append(groups[i]);
    }
    return account;
}

PathOwnership ReadPathOwnership(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    PathOwnership ownership;
    struct stat info {};
    // stat follows symbolic links, so owner and mode are the target's.
    if (::stat(native.constData(), &info) != 0)
        return ownership;
    ownership.Exists = true;
    ownership.Uid = info.st_uid;
    ownership.Gid = info.st_gid;
    ownership.Mode = info.st_mode;
    struct statvfs fileSystem {};
    ownership.ReadOnlyFileSystem =
        ::statvfs(native.constData(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0;
    return ownership;
}

}  // namespace

PathAccess ReadPathAccess(const QString& path) {
    const PathOwnership ownership = ReadPathOwnership(path);
    PathAccess access;
    access.Exists = ownership.Exists;
    access.ReadOnly = ownership.Exists && !ModeWritable(ownership.Mode);
    access.Writable = AccountCanWrite(ownership, CurrentAccount());
    return access;
}

}  // namespace kd
