// An entry's data as the archive holds it turned back into the file's bytes: decrypted, inflated
// and checked against the length and CRC the archive gives.
#pragma once

#include "package/zip_crypto.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace kd {

struct EncodedEntryLayout {
    QString Name;
    bool Deflated = false;  // else stored
    bool Encrypted = false;
    qint64 Size = 0;
    quint32 Crc = 0;
    QDateTime LastWrite;  // local time, as the archive gives it
};

// One entry at a time per thread.
class EntryDecoder {
public:
    EntryDecoder(const EncodedEntryLayout& layout, const QByteArray& password);
    EntryDecoder(const EntryDecoder&) = delete;
    EntryDecoder& operator=(const EntryDecoder&) = delete;

    // Takes the next raw bytes of the entry (decrypted in place) and hands the file's bytes to
    // sink. Throws ArchiveError naming the entry.
    void Feed(char* raw, qsizetype size, const std::function<void(QByteArrayView)>& sink);

    // Throws ArchiveError when the data ended early or its length or CRC differ.
    void Finish() const;

private:
    void CheckHeader() const;
    void Take(QByteArrayView plain, const std::function<void(QByteArrayView)>& sink);
    void Inflate(QByteArrayView deflated, const std::function<void(QByteArrayView)>& sink);

    struct Inflater;

    EncodedEntryLayout layout_;
    std::optional<ZipCryptoKeys> keys_;
    QByteArray header_;
    Inflater* inflater_ = nullptr;  // this thread's
    qint64 rawBytes_ = 0;
    qint64 size_ = 0;
    quint32 crc_ = 0;
};

}  // namespace kd
