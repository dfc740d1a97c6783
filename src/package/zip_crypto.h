// The traditional PKWARE encryption of ZIP entries: three keys driven by the password and by every
// plain byte, and the 12-byte header that starts each encrypted entry.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace kd {

inline constexpr qsizetype kZipCryptoHeaderSize = 12;

class ZipCryptoKeys {
public:
    explicit ZipCryptoKeys(QByteArrayView password);

    // Both work in place and carry the keys on, so that an entry is processed piece by piece.
    void Encrypt(char* data, qsizetype size);
    void Decrypt(char* data, qsizetype size);

private:
    std::uint8_t StreamByte() const;
    void Update(const std::uint32_t* crcTable, std::uint8_t plain);

    std::uint32_t key0_ = 0x12345678;
    std::uint32_t key1_ = 0x23456789;
    std::uint32_t key2_ = 0x34567890;
};

// The encrypted header of an entry: 11 random bytes and checkByte, the high byte of the entry's
// CRC, by which readers tell a wrong password.
QByteArray MakeZipCryptoHeader(ZipCryptoKeys& keys, std::uint8_t checkByte);

}  // namespace kd
