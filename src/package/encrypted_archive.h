// Encrypted ZIP archives: writing entries with Deflate (or stored when they do not compress) and
// the traditional PKWARE encryption, and reading them back with the password.
#pragma once

#include "common/error.h"
#include "package/answer_package_contents.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct zip;

namespace kd {

// Text() names the archive or the entry and the library's or the system's error.
class ArchiveError : public Error {
public:
    using Error::Error;
};

// Adds the entries to the archive at path, creating it when missing; an archive already there is
// opened and extended, an entry of the same name replaced. Every added entry is encrypted with
// password and named in UTF-8; it is Deflate-compressed when WorthDeflating its first 64 KiB,
// stored otherwise. Nothing is written when an error is thrown.
void WriteEncryptedArchive(const QString& path, const QList<ArchiveEntry>& entries,
                           const QByteArray& password);

// Whether the data that begins with head shrinks enough under Deflate to pay for its time: data
// already compressed (pictures, office documents, archives) hardly does. A start shorter than 4 KiB
// is always deflated.
bool WorthDeflating(QByteArrayView head);

struct ArchiveEntryInfo {
    QString Name;
    qint64 Size = 0;
    qint64 CompressedSize = 0;
    quint32 Crc = 0;
    QDateTime LastWrite;
    bool Deflated = false;
    bool Encrypted = false;  // traditional PKWARE encryption
};

class ArchiveReader {
public:
    // Throws ArchiveError when the file is no consistent ZIP archive.
    ArchiveReader(const QString& path, const QByteArray& password);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    const QList<ArchiveEntryInfo>& Entries() const { return entries_; }

    // Decrypts and inflates entry `index`, handing its data to sink piece by piece, and checks its
    // length and CRC at the end. Throws ArchiveError.
    void ReadEntry(qsizetype index, const std::function<void(QByteArrayView)>& sink) const;

private:
    QString path_;
    zip* archive_ = nullptr;
    QList<ArchiveEntryInfo> entries_;
};

// Reads every entry of the archive back: each must be encrypted, decrypt with password and match
// its CRC, and every name of expectedNames must be there. Throws ArchiveError: for an entry without
// encryption or a missing name before any data is read, else for the first entry in order that does
// not read back.
void VerifyArchive(const QString& path, const QByteArray& password,
                   const QStringList& expectedNames);

}  // namespace kd
