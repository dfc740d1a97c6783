// Whether an account may write a file or change a folder, from the path's owner and mode bits, as
// the file system decides it for that account (not for the account running the check).
#pragma once

#include <QList>

namespace kd {

struct Account {
    unsigned Uid = 0;
    QList<unsigned> Gids;  // primary and supplementary groups
};

struct PathOwnership {
    bool Exists = false;
    unsigned Uid = 0;
    unsigned Gid = 0;
    unsigned Mode = 0;  // st_mode
    bool ReadOnlyFileSystem = false;
};

// A file: its write bit of the account's class (owner, group, others: the first that matches);
// a folder: its write and search bits, to create, replace and remove entries. The superuser may
// do both on every file system that is not read-only.
bool AccountCanWrite(const PathOwnership& path, const Account& account);

// Files are replaced only while their mode has some write bit; the mode is checked by hand, as a
// privileged user could write the file regardless of it.
bool ModeWritable(unsigned mode);

}  // namespace kd
