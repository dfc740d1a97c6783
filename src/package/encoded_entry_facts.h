// What the archive records of an encoded entry besides its data.
#pragma once

#include <QtGlobal>

namespace kd {

struct EncodedEntryFacts {
    qint64 Size = 0;
    quint32 Crc = 0;
    qint64 LastWrite = 0;  // seconds since the epoch
    quint32 Mode = 0;      // Unix type and permission bits of the file
};

inline constexpr quint32 kUnixRegularFile = 0100000;
inline constexpr quint32 kUnixOwnerWrite = 0200;

}  // namespace kd
