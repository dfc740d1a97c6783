// A small file system of its own for tests of full disks and mounts.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace kd {

// A file system of `bytes` bytes (tmpfs) mounted for its lifetime on mountPoint, which is created
// when missing, or on a fresh folder. Mounted() is false where this process may not mount.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes, const QString& mountPoint = QString());
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    QString Path() const { return path_; }
    qint64 FreeBytes() const;

private:
    QTemporaryDir dir_;
    QString path_;
    bool mounted_ = false;
};

}  // namespace kd
