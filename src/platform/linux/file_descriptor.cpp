/*
 * Calls write with a running offset: if 4 of 10 bytes go out, the next call offers the remaining
 * 6.
 */
#include "platform/linux/file_descriptor.h"

#include <cerrno>

namespace kd {

bool WriteAll(int fd, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        written += count;
    }
    return true;
}

}  // namespace kd
