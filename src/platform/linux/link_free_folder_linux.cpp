/*
 * Creates folders and new files below a base folder without following symbolic links in the steps
 * below it. The base stays open as a descriptor, and OpenFolders walks from it one name at a time,
 * creating what is missing. WriteNewFile fills a temporary file in the last folder and gives it
 * its final name only when the content is complete, never replacing an existing entry. Failures
 * leave as FolderWriteError with the path concerned.
 */
#include "platform/link_free_folder.h"

#include "platform/linux/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kTemporaryNameAttempts = 100;

[[noreturn]] void Fail(const QString& path, const QString& text) {
    throw FolderWriteError(path + u": "_s + text);
}

// Takes the error as a value, so that callers can save errno before other calls change it.
[[noreturn]] void FailWithErrno(const QString& path, int error) {
    Fail(path, qt_error_string(error));
}

// Examines the entry itself, not what it points to; an entry that cannot be examined counts as no
// link.
bool IsLink(int folderFd, const QByteArray& name) {
    struct stat status {};
    return ::fstatat(folderFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(status.st_mode);
}

// Gives the temporary file its final name unless that name exists, as a file, folder or link.
int RenameWithoutReplacing(int folderFd, const QByteArray& from, const QByteArray& to) {
    if (::renameat2(folderFd, from.constData(), folderFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two mean that the file system or the kernel lacks the flag or the call. Any other
    // error, EEXIST included, is the answer for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without that flag: a hard link fails on an existing name too.
    if (::linkat(folderFd, from.constData(), folderFd, to.constData(), 0) != 0)
        return errno;
    ::unlinkat(folderFd, from.constData(), 0);
    return 0;
}

// Links in this path are followed, since it is the caller's chosen base; only the steps below it
// are held to be free of links.
int OpenCreatedFolder(const QString& path) {
    if (!QDir().mkpath(path))
        Fail(path, u"cannot create the folder"_s);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        FailWithErrno(path, errno);
    return fd;
}

// A descriptor of the folder of relativePath's steps below base, created where missing.
int OpenFolders(const QString& basePath, int base, const QStringList& steps,
                const QString& relativePath) {
    // A duplicate, because the loop hands each level's descriptor to parent, while the base must
    // stay open for later calls. Without steps the duplicate itself is the result.
    int folder = ::dup(base);
    if (folder < 0)
        FailWithErrno(basePath, errno);
    QString reached = basePath;
    for (const QString& step : steps) {
        const FileDescriptor parent(folder);
        const QByteArray name = QFile::encodeName(step);
        reached += u'/' + step;
        // An existing entry of any type passes here; the opening below decides whether it is a
        // real folder.
        if (::mkdirat(parent.Get(), name.constData(), 0777) != 0 && errno != EEXIST)
            FailWithErrno(reached, errno);
        folder = ::openat(parent.Get(), name.constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0)
            continue;
        // Saved before IsLink, whose own system call may overwrite errno.
        const int error = errno;
        // Must come before the ENOTDIR test: Linux can report that error for a link as well, and
        // it would then be described as a file.
        if (IsLink(parent.Get(), name))
            Fail(reached, u"a symbolic link is in the way of "_s + relativePath);
        if (error == ENOTDIR)
            Fail(reached, u"a file is in the way of "_s + relativePath);
        FailWithErrno(reached, error);
    }
    // The caller owns the descriptor and has to close it.
    return folder;
}

}  // namespace

// Keeps the base folder open for the object's lifetime, so later calls reach the same folder even
// when its path is renamed.
struct LinkFreeFolder::Handle {
    FileDescriptor Fd;
};

LinkFreeFolder::LinkFreeFolder(const QString& path)
    : path_(path), handle_(new Handle{FileDescriptor(OpenCreatedFolder(path))}) {}

LinkFreeFolder::~LinkFreeFolder() = default;

void LinkFreeFolder::MakeFolders(const QString& relativePath) const {
    ::close(OpenFolders(path_, handle_->Fd.Get(), relativePath.split(u'/', Qt::SkipEmptyParts),
                        relativePath));
}

void LinkFreeFolder::WriteNewFile(const QString& relativePath, const QDateTime& lastWrite,
                                  const std::function<void(const Sink&)>& produce) const {
    // For "a/b/c.txt" the steps become a and b, and the name c.txt.
    QStringList steps = relativePath.split(u'/');
    const QByteArray name = QFile::encodeName(steps.takeLast());
    const QString target = path_ + u'/' + relativePath;
    const FileDescriptor folder(OpenFolders(path_, handle_->Fd.Get(), steps, relativePath));

    // An early check that spares producing content in vain. An entry that appears later is still
    // caught by the renaming.
    struct stat existing {};
    if (::fstatat(folder.Get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        Fail(target, S_ISLNK(existing.st_mode) ? u"a symbolic link is in the way"_s
                                               : u"it exists already"_s);
    }
    // Short, so that it fits wherever the final name does.
    QByteArray temporaryName;
    int fd = -1;
    // Only a name already taken leads to another attempt; O_EXCL makes sure that the file opened
    // is a new one.
    for (int attempt = 0; fd < 0 && attempt < kTemporaryNameAttempts; ++attempt) {
        temporaryName = ".kdz-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::openat(folder.Get(), temporaryName.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            FailWithErrno(target, errno);
    }
    if (fd < 0)
        FailWithErrno(target, EEXIST);
    FileDescriptor file(fd);
    try {
        // An error while writing is thrown through produce, so the producer stops at the first
        // failed piece.
        produce([&](QByteArrayView piece) {
            if (!WriteAll(file.Get(), piece))
                FailWithErrno(target, errno);
        });
        // Set after the last write, which would otherwise change the time again. The access time
        // is left alone, and fractions of a second are dropped.
        if (lastWrite.isValid()) {
            const timespec times[2] = {{0, UTIME_OMIT},
                                       {static_cast<time_t>(lastWrite.toSecsSinceEpoch()), 0}};
            ::futimens(file.Get(), times);
        }
        // Closed before the renaming, so that an error reported only at closing keeps the file
        // from getting its final name.
        if (!file.Close())
            FailWithErrno(target, errno);
        if (const int error = RenameWithoutReplacing(folder.Get(), temporaryName, name)) {
            if (error == EEXIST)
                Fail(target, u"it exists already"_s);
            FailWithErrno(target, error);
        }
    } catch (...) {
        ::unlinkat(folder.Get(), temporaryName.constData(), 0);
        throw;
    }
}

}  // namespace kd
