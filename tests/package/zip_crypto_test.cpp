/*
 * Checks the ZIP encryption and the entry decoder against two published entries with known
 * passwords and content. ZipCryptoKeys is tested alone first, by decrypting the raw bytes and
 * encrypting them back; EntryDecoder then gets the same bytes through Decode(), which feeds them
 * in pieces and calls Finish() at the end. The keys change with every byte processed, so each pass
 * over an entry starts with new keys made from the password.
 */
#include "package/zip_crypto.h"
#include "package/entry_decoding.h"

#include "package/encrypted_archive.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The two encrypted entries that CPython's zipfile tests publish (Lib/test/test_zipfile), as the
// archive holds them: the 12-byte header, then the data.
struct PublishedEntry {
    const char* name;
    QByteArray password;
    // Header and data together: 12 + 26 = 38 bytes for the stored entry, 12 + 8 = 20 for the
    // deflated one.
    QByteArray raw;
    EncodedEntryLayout layout;
    // For the stored entry the CRC 0x3fef7923 gives 0x3f. For the deflated one the time 15:46:30
    // packs to (15 << 11) + (46 << 5) + 30 / 2 = 0x7dcf, which gives 0x7d.
    std::uint8_t checkByte;  // last header byte: high byte of the CRC, or of the time
    QByteArray plain;        // what the decoder gives back
};

QList<PublishedEntry> PublishedEntries() {
    return {
        {"stored, password python",
         "python",
         QByteArray("\xfa\x10\xa0\x67\x6c\x79\x7c\xfa\x2d\xc5\xc0\x3d\xf9\x79\x18\xe0\xa8\x72\xb3"
                    "\x5a\x7d\x4c\x67\xbc\xae\xf9\x7c\x9b\x19\xe4\x8b\xba\xbb\x29\x8c\xb0\xdb\x6c",
                    38),
         {u"test.txt"_s, false, true, 26, 0x3fef7923,
          QDateTime(QDate(2003, 3, 9), QTime(18, 19, 28))},
         0x3f,
         "zipfile.py encryption test"},
        {"deflated, password 12345",
         "12345",
         QByteArray("\xc7\x3c\x4d\xb5\x61\xce\x58\xa3\x59\x26\x8b\x7b\x6f\x45\xd7\x9d\x8c\x98\x02"
                    "\xc0",
                    20),
         // Its CRC comes after the data: the header checks the time, MS-DOS 0x7dcf.
         {u"zero"_s, true, true, 512, 0xb2aa7578, QDateTime(QDate(2008, 1, 19), QTime(15, 46, 30))},
         0x7d,
         QByteArray(512, '\0')},
    };
}

TEST(ZipCryptoTest, PublishedEntriesDecryptAndEncryptBack) {
    for (const PublishedEntry& entry : PublishedEntries()) {
        SCOPED_TRACE(entry.name);
        QByteArray data = entry.raw;
        ZipCryptoKeys(entry.password).Decrypt(data.data(), data.size());
        EXPECT_EQ(static_cast<std::uint8_t>(data[kZipCryptoHeaderSize - 1]), entry.checkByte);
        // The decrypted data of the other entry is still a Deflate stream, so it cannot be
        // compared with the plain content.
        if (!entry.layout.Deflated)
            EXPECT_EQ(data.mid(kZipCryptoHeaderSize), entry.plain);

        // In two pieces, split inside the header: the keys carry on from one to the next.
        ZipCryptoKeys keys(entry.password);
        keys.Encrypt(data.data(), 5);
        keys.Encrypt(data.data() + 5, data.size() - 5);
        EXPECT_EQ(data, entry.raw);
    }
}

TEST(ZipCryptoTest, HeaderEndsInTheCheckByteAndDiffersEachTime) {
    // Two objects with the same password start with equal keys, so any difference between the
    // headers comes from their random bytes.
    ZipCryptoKeys first("pw");
    ZipCryptoKeys second("pw");
    const QByteArray header = MakeZipCryptoHeader(first, 0xA5);
    ASSERT_EQ(header.size(), kZipCryptoHeaderSize);
    EXPECT_NE(MakeZipCryptoHeader(second, 0xA5), header) << "11 random bytes";
    QByteArray plain = header;
    // Needs new keys, as the first object has already moved on by the 12 bytes of the header.
    ZipCryptoKeys("pw").Decrypt(plain.data(), plain.size());
    EXPECT_EQ(static_cast<std::uint8_t>(plain.back()), 0xA5);
}

// The bytes are taken by value, so the caller's entry stays intact whatever Feed() does to its
// buffer. The piece size must be above zero, or the loop would not advance.
QByteArray Decode(const PublishedEntry& entry, const QByteArray& password, QByteArray raw,
                  qsizetype pieceSize) {
    EntryDecoder decoder(entry.layout, password);
    QByteArray out;
    for (qsizetype at = 0; at < raw.size(); at += pieceSize) {
        decoder.Feed(raw.data() + at, std::min(pieceSize, raw.size() - at),
                     [&out](QByteArrayView piece) { out.append(piece); });
    }
    // Input that stops too early can only be told from input still to come once the decoder hears
    // that there is no more.
    decoder.Finish();
    return out;
}

TEST(EntryDecoderTest, PublishedEntriesComeBackInAnyPieces) {
    for (const PublishedEntry& entry : PublishedEntries()) {
        // Single bytes spread the header over 12 calls. With 7 the second piece holds the last 5
        // header bytes and the first 2 of the data. The last size feeds everything at once.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(7), entry.raw.size()}) {
            SCOPED_TRACE(std::string(entry.name) + ", pieces of " + std::to_string(pieceSize));
            EXPECT_EQ(Decode(entry, entry.password, entry.raw, pieceSize), entry.plain);
        }
    }
}

TEST(EntryDecoderTest, RefusesWhatDoesNotDecode) {
    struct Row {
        const char* name;
        QByteArray password;
        qsizetype cut;   // bytes missing at the end
        qsizetype flip;  // byte changed, -1 none
        const char* reason;
    };
    const Row rows[] = {
        {"wrong password", "pythoN", 0, -1, "wrong password"},
        {"ends inside the header", "python", 30, -1, "encryption header"},
        {"ends early", "python", 3, -1, "bytes read"},
        {"changed byte", "python", 0, 20, "CRC error"},
    };
    const PublishedEntry stored = PublishedEntries()[0];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cutting 30 of 38 bytes leaves 8, fewer than the header's 12. Cutting 3 leaves the header
        // and 23 of 26 data bytes. The changed byte 20 lies behind the header, so the check byte
        // and the length still fit and only the CRC can tell.
        QByteArray raw = stored.raw.chopped(row.cut);
        if (row.flip >= 0)
            raw[row.flip] = static_cast<char>(raw[row.flip] ^ 0x01);
        try {
            Decode(stored, row.password, raw, raw.size());
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_TRUE(error.Text().startsWith(u"test.txt: "_s)) << error.Text().toStdString();
            EXPECT_TRUE(error.Text().contains(QLatin1StringView(row.reason)))
                << error.Text().toStdString();
        }
    }

    PublishedEntry deflated = PublishedEntries()[1];
    // Leaves the header whole and 6 of the 8 data bytes, so the password check passes and the
    // failure comes from the compressed data.
    QByteArray raw = deflated.raw.chopped(2);
    EXPECT_THROW(Decode(deflated, deflated.password, raw, raw.size()), ArchiveError)
        << "a Deflate stream without its end";
}

}  // namespace
}  // namespace kd
