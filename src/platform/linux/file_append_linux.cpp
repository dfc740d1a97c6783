#include "platform/file_append.h"

#include "platform/linux/file_descriptor.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace kd {
namespace {

// Opens the file for appending and creates it when it is missing; created tells which happened.
int OpenForAppend(const QByteArray& path, bool& created) {
    constexpr int kAppend = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.constData(), kAppend | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (created || errno != EEXIST)
        return fd;
    return ::open(path.constData(), kAppend);
}

}  // namespace

// The appenders take turns on the folder itself, so that creating a file and writing its header
// are one step between processes. The single append write keeps lines whole also for writers
// that take no lock.
bool AppendToFile(const QString& path, QByteArrayView headerIfCreated, QByteArrayView bytes) {
    const FileDescriptor folder(::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid())
        return false;
    ::flock(folder.Get(), LOCK_EX);
    bool created = false;
    const FileDescriptor file(OpenForAppend(QFile::encodeName(path), created));
    struct stat status {};
    if (!file.Valid() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    if (!created)
        return ::write(file.Get(), bytes.data(), static_cast<size_t>(bytes.size())) > 0;
    const QByteArray whole = headerIfCreated.toByteArray() + bytes.toByteArray();
    return ::write(file.Get(), whole.constData(), static_cast<size_t>(whole.size())) > 0;
}

}  // namespace kd
