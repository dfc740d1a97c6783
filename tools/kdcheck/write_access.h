// Whether an account may write a file or change a folder, from the path's owner and mode bits, as
// the file system decides it for that account (not for the account running the check).
#pragma once

#include <QList>
#include <QString>

namespace kd {

struct Account {
    unsigned Uid = 0;
    QList<unsigned> Gids;  // primary and supplementary groups
};

// The real user and groups of this process: the account that runs the check.
Account CurrentAccount();

struct PathAccess {
    bool Exists = false;
    unsigned Uid = 0;
    unsigned Gid = 0;
    unsigned Mode = 0;  // st_mode
    bool ReadOnlyFileSystem = false;
};

// Symbolic links are followed, as the program's writes follow them.
PathAccess ReadPathAccess(const QString& path);

// A file: its write bit of the account's class (owner, group, others: the first that matches);
// a folder: its write and search bits, to create, replace and remove entries. The superuser may
// do both on every file system that is not read-only.
bool AccountCanWrite(const PathAccess& path, const Account& account);

}  // namespace kd
