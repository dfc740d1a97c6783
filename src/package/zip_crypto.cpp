/*
 * Encrypts and decrypts in place with a key stream that depends on the password and on every plain
 * byte so far. The pieces of an entry must therefore pass through one ZipCryptoKeys object in
 * order, beginning with the header.
 */
#include "package/zip_crypto.h"

#include <QRandomGenerator>

#include <zlib.h>

namespace kd {
namespace {

// CrcTable reinterprets zlib's table as 32-bit words, which needs equal element sizes.
static_assert(sizeof(z_crc_t) == sizeof(std::uint32_t));

const std::uint32_t* CrcTable() {
    return reinterpret_cast<const std::uint32_t*>(get_crc_table());
}

// One step of the CRC-32 register, without the inversions of a whole CRC.
std::uint32_t CrcStep(const std::uint32_t* table, std::uint32_t crc, std::uint8_t byte) {
    return table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

}  // namespace

// An empty password leaves the three starting values as they are.
ZipCryptoKeys::ZipCryptoKeys(QByteArrayView password) {
    const std::uint32_t* table = CrcTable();
    for (const char byte : password)
        Update(table, static_cast<std::uint8_t>(byte));
}

inline std::uint8_t ZipCryptoKeys::StreamByte() const {
    // Sixteen bits keep the product within 32. For key2_ 0x34567890, temp is 0x7892, the product
    // 0x7892 * 0x7893 ends in 0xABD6, and the result is 0xAB.
    const std::uint32_t temp = (key2_ | 2) & 0xFFFF;
    return static_cast<std::uint8_t>((temp * (temp ^ 1)) >> 8);
}

// The order matters: key1_ uses the new key0_, and key2_ the new key1_. The arithmetic wraps
// modulo 2^32.
inline void ZipCryptoKeys::Update(const std::uint32_t* crcTable, std::uint8_t plain) {
    key0_ = CrcStep(crcTable, key0_, plain);
    key1_ = (key1_ + (key0_ & 0xFF)) * 134775813 + 1;
    key2_ = CrcStep(crcTable, key2_, static_cast<std::uint8_t>(key1_ >> 24));
}

// The loops work on a local copy: the keys then stay in registers instead of going to memory at
// every byte.
void ZipCryptoKeys::Encrypt(char* data, qsizetype size) {
    const std::uint32_t* table = CrcTable();
    ZipCryptoKeys keys = *this;
    for (qsizetype i = 0; i < size; ++i) {
        const auto plain = static_cast<std::uint8_t>(data[i]);
        data[i] = static_cast<char>(plain ^ keys.StreamByte());
        keys.Update(table, plain);
    }
    *this = keys;
}

void ZipCryptoKeys::Decrypt(char* data, qsizetype size) {
    const std::uint32_t* table = CrcTable();
    ZipCryptoKeys keys = *this;
    for (qsizetype i = 0; i < size; ++i) {
        // The plain byte must be recovered first, because the keys advance with it and not with
        // the encrypted one.
        const auto plain = static_cast<std::uint8_t>(data[i] ^ keys.StreamByte());
        data[i] = static_cast<char>(plain);
        keys.Update(table, plain);
    }
    *this = keys;
}

// Encrypting the header also advances keys, so the entry's data must go on with the same object.
// The random bytes make the key stream differ between entries that share a password.
QByteArray MakeZipCryptoHeader(ZipCryptoKeys& keys, std::uint8_t checkByte) {
    QByteArray header(kZipCryptoHeaderSize, Qt::Uninitialized);
    QRandomGenerator* random = QRandomGenerator::system();
    for (qsizetype i = 0; i < kZipCryptoHeaderSize - 1; ++i)
        header[i] = static_cast<char>(random->bounded(256));
    header[kZipCryptoHeaderSize - 1] = static_cast<char>(checkByte);
    keys.Encrypt(header.data(), header.size());
    return header;
}

}  // namespace kd
