// A POSIX file descriptor that is closed on every way out of the scope that opened it, and the
// write loop of the writes that control every step themselves.
#pragma once

#include <QByteArrayView>

#include <unistd.h>

#include <utility>

namespace kd {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes it now, for the error that only close reports.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// Writes all of bytes, resuming after interruptions and short writes; false with errno set.
bool WriteAll(int fd, QByteArrayView bytes);

}  // namespace kd
