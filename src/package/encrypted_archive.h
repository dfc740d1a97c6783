// Encrypted ZIP archives: writing Deflate entries with the traditional PKWARE encryption, several
// at a time, and reading them back with the password.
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
#include <memory>
#include <vector>

namespace kd {

class ZipReader;

// Text() names the archive or the entry and the library's or the system's error.
class ArchiveError : public Error {
public:
    using Error::Error;
};

// Threads that write or read an archive's entries side by side: the machine's cores, at most 8;
// more hardly go faster, as the archive file itself is written and read by one at a time.
int ArchiveWorkerCount();

// Adds the entries to the archive at path, creating it when missing; an archive already there is
// opened and extended, an entry of the same name replaced. Every added entry is a Deflate stream
// (of stored blocks when WorthDeflating refuses its start), encrypted with password and named in
// UTF-8. Nothing is written when an error is thrown. The archive library writes a temporary file
// beside the archive (its name, a dot and six letters or digits) and renames it over at the end.
void WriteEncryptedArchive(const QString& path, const QList<ArchiveEntry>& entries,
                           const QByteArray& password);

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
    // length and CRC at the end. Several threads may read entries at the same time. Throws
    // ArchiveError.
    void ReadEntry(qsizetype index, const std::function<void(QByteArrayView)>& sink) const;

private:
    QByteArray password_;
    std::unique_ptr<ZipReader> archive_;
    QList<ArchiveEntryInfo> entries_;
    std::vector<bool> ownDecoding_;  // read raw and decoded here rather than by the library
};

// Reads every entry of the archive back, workerCount entries at a time: each must be encrypted,
// decrypt with password and match its CRC, and every name of expectedNames must be there. Throws
// ArchiveError: for an entry without encryption or a missing name before any data is read, else
// for the first entry in order that does not read back.
void VerifyArchive(const QString& path, const QByteArray& password,
                   const QStringList& expectedNames, int workerCount = ArchiveWorkerCount());

}  // namespace kd
