// One entry's data as the archive holds it: the file's bytes deflated and then encrypted.
#pragma once

#include "package/encoded_entry_facts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>

namespace kd {

inline constexpr qsizetype kEncodedPieceSize = 256 * 1024;

// Whether the data that begins with head shrinks enough under Deflate to pay for its time: data
// already compressed (pictures, office documents, archives) hardly does. A start shorter than 4 KiB
// is always deflated.
bool WorthDeflating(QByteArrayView head);

// The archive records a file's mode as archives made on Unix do: a regular file with the
// permissions of its owner, group and others.
quint32 UnixFileMode(QFileDevice::Permissions permissions);

class EntryEncoder {
public:
    // Opens the file and reads it once for its CRC, which the encryption header needs before any
    // data. Throws ArchiveError naming the file.
    EntryEncoder(const QString& sourcePath, const QByteArray& password);

    const EncodedEntryFacts& Facts() const { return facts_; }

    // Hands the encryption header and then the encrypted Deflate stream to sink, in pieces of at
    // most kEncodedPieceSize bytes; data that WorthDeflating refuses goes into stored blocks.
    // Throws ArchiveError when the file cannot be read again or has changed since the constructor.
    void Encode(const std::function<void(QByteArray)>& sink);

private:
    // Reads the next bytes into buffer_; 0 at the end of the file.
    qsizetype ReadPiece();

    QString path_;
    QByteArray password_;
    QFile file_;
    EncodedEntryFacts facts_;
    int level_ = 0;
    QByteArray buffer_;
    QByteArray whole_;  // the file's bytes when a single read holds them all
};

}  // namespace kd
