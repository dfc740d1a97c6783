/*
 * Works through the paths in passes that share arrays with one slot per path. The first opens each
 * file, tests its locks and notes its time and identity; the next two look for descriptors of
 * other processes and for office lock files; the last clears the times of held files and closes
 * everything. The files stay open until then, so that no inode number can pass to another file
 * while identities are compared.
 */
#include "platform/file_probe.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace kd {
namespace {

// Inode numbers repeat between file systems, so the device is needed too. The pair matches a file
// under whatever path or hard link it was opened.
struct FileId {
    dev_t Device = 0;
    ino_t Inode = 0;
    bool operator==(const FileId&) const = default;
};

// Linux has no sharing modes: a lock of another process or a descriptor another process holds
// (seen under /proc) stands for the refused exclusive open.
bool LockedByOtherProcess(int fd) {
    // The lock is taken only as a test and dropped at once. If it were kept, a path listed twice
    // would find the lock of its own first descriptor and look held.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    // F_GETLK only asks whether this lock could be placed. A write lock conflicts with read and
    // write locks alike, and the zeroed start and length cover the whole file. If nothing is in
    // the way, l_type comes back as F_UNLCK.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

// Picks the process and descriptor entries out of a /proc listing, leaving out ".", ".." and names
// such as "self".
bool IsNumber(const char* name) {
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9')
            return false;
    }
    return true;
}

// Marks held[i] for every wanted file that a descriptor of another process refers to.
void MarkFilesOpenElsewhere(const std::vector<std::optional<FileId>>& wanted,
                            std::vector<bool>& held) {
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return;
    const pid_t self = ::getpid();
    while (const dirent* process = ::readdir(processes)) {
        // This process has the probed files open itself and would otherwise report them all as
        // held.
        if (!IsNumber(process->d_name) || std::atoi(process->d_name) == self)
            continue;
        const std::string folder = std::string("/proc/") + process->d_name + "/fd";
        // This fails when the process has ended or belongs to a user whose descriptors may not be
        // seen; its files then do not count as held.
        DIR* descriptors = ::opendir(folder.c_str());
        if (!descriptors)
            continue;
        const int folderFd = ::dirfd(descriptors);
        while (const dirent* descriptor = ::readdir(descriptors)) {
            struct stat status {};
            // Flags of 0 follow the entry's link, so status describes the open file and not the
            // link in /proc.
            if (!IsNumber(descriptor->d_name) ||
                ::fstatat(folderFd, descriptor->d_name, &status, 0))
                continue;
            const FileId id{status.st_dev, status.st_ino};
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                // An empty slot equals no id, so files dropped in the first pass are never marked.
                // The loop goes on after a match because the same file may be listed twice.
                if (wanted[i] == id)
                    held[i] = true;
            }
        }
        ::closedir(descriptors);
    }
    ::closedir(processes);
}

// The office suite keeps the lock file ".~lock.<name>#" beside every document it has open.
bool HasOfficeLockFile(const QString& path) {
    const QFileInfo file(path);
    // For "/d/a.odt" this looks for "/d/.~lock.a.odt#".
    return QFileInfo::exists(file.path() + QStringLiteral("/.~lock.") + file.fileName() + u'#');
}

// A lock file only counts while the suite runs for this user: a crash leaves a stale one behind.
bool OfficeSuiteRunning() {
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return false;
    const uid_t user = ::geteuid();
    bool running = false;
    while (const dirent* process = ::readdir(processes)) {
        if (!IsNumber(process->d_name))
            continue;
        const std::string folder = std::string("/proc/") + process->d_name;
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0 || status.st_uid != user)
            continue;
        QFile comm(QString::fromLatin1(folder + "/comm"));
        // The comm file ends in a line break, which trimmed() removes before the comparison.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "soffice.bin") {
            running = true;
            break;
        }
    }
    ::closedir(processes);
    return running;
}

}  // namespace

std::vector<std::optional<std::int64_t>> ExclusiveReadLastWriteTimes(const QStringList& paths) {
    const std::size_t count = static_cast<std::size_t>(paths.size());
    std::vector<std::optional<std::int64_t>> times(count);
    std::vector<std::optional<FileId>> ids(count);
    // -1 marks a path that was never opened, so the last loop has nothing to close for it.
    std::vector<int> descriptors(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        const QByteArray path = QFile::encodeName(paths[static_cast<qsizetype>(i)]);
        // O_NONBLOCK keeps the open of a named pipe from waiting for a writer; the S_ISREG test
        // then drops the pipe.
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        // Stored before the checks, so that a file they reject is still closed at the end.
        descriptors[i] = fd;
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || LockedByOtherProcess(fd))
            continue;
        ids[i] = FileId{status.st_dev, status.st_ino};
        // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12345.
        times[i] = std::int64_t(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    }
    std::vector<bool> held(count, false);
    // One walk through /proc serves all the files, and none is made when no file passed the first
    // checks.
    if (std::any_of(ids.begin(), ids.end(), [](const auto& id) { return id.has_value(); }))
        MarkFilesOpenElsewhere(ids, held);
    std::vector<bool> lockedByOffice(count, false);
    for (std::size_t i = 0; i < count; ++i)
        lockedByOffice[i] = ids[i] && HasOfficeLockFile(paths[static_cast<qsizetype>(i)]);
    // Finding the suite takes another walk through /proc, so it is made only when a lock file was
    // found.
    if (std::find(lockedByOffice.begin(), lockedByOffice.end(), true) != lockedByOffice.end() &&
        OfficeSuiteRunning()) {
        for (std::size_t i = 0; i < count; ++i)
            held[i] = held[i] || lockedByOffice[i];
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (held[i])
            times[i].reset();
        if (descriptors[i] >= 0)
            ::close(descriptors[i]);
    }
    return times;
}

}  // namespace kd
