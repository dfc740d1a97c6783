#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kd {

bool AcquireSingleInstanceLock(const QString& key) {
    // The lock lives in the user's runtime folder, like a session-wide named lock; a hash keeps
    // any file name usable as a lock file name.
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString path = folder + QStringLiteral("/kdexam-%1-%2.lock")
                                      .arg(::getuid())
                                      .arg(QString::fromLatin1(hash));

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // No place for a lock: running matters more than the guard.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor stays open on purpose: the kernel drops the lock when the process ends.
    return true;
}

}  // namespace kd
