/*
 * Judges write access from owner, groups and mode bits alone, without any system call.
 */
#include "platform/linux/write_permission.h"

#include <sys/stat.h>

namespace kd {

bool AccountCanWrite(const PathOwnership& path, const Account& account) {
    if (!path.Exists || path.ReadOnlyFileSystem)
        return false;
    if (account.Uid == 0)
        return true;
    const bool folder = S_ISDIR(path.Mode);
    unsigned write = S_IWOTH;
    unsigned search = S_IXOTH;
    // Only the first matching class counts: with mode 0464 the owner is refused although the group
    // may write.
    if (account.Uid == path.Uid) {
        write = S_IWUSR;
        search = S_IXUSR;
    } else if (account.Gids.contains(path.Gid)) {
        write = S_IWGRP;
        search = S_IXGRP;
    }
    // Group bits of 2 suffice for a file but not for a folder.
    const unsigned needed = folder ? write | search : write;
    return (path.Mode & needed) == needed;
}

bool ModeWritable(unsigned mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace kd
