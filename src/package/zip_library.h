// The archive library behind the encrypted archives, and where it comes from: a module of its
// own, loaded at the first archive, so that the program starts without the library (and the
// cryptography and compression libraries it brings). The module only drives the library; the data
// is encoded and decoded by the program, which hands it over through these classes.
#pragma once

#include "package/encoded_entry_facts.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kd {

// The data of an entry being written, already deflated and encrypted, which the library pulls
// while it writes the archive. Called inside the library's C frames: nothing may be thrown.
class ZipEntryData {
public:
    virtual ~ZipEntryData() = default;
    // Asked before the first read; nullopt when the data cannot be had.
    virtual std::optional<EncodedEntryFacts> Facts() noexcept = 0;
    // Copies the next bytes into data, at most length; 0 at the end, -1 when it failed.
    virtual qint64 Read(char* data, qint64 length) noexcept = 0;
};

// Each call that fails leaves the library's error text in `error`.
class ZipWriter {
public:
    // Discards what was not closed.
    virtual ~ZipWriter() = default;

    // Adds an entry of that name (UTF-8, replacing one of the same name) whose data comes
    // encrypted with the traditional PKWARE method and as a Deflate stream, and is written as it
    // is. Returns its index in the archive, -1 when it failed. data must outlive the writer.
    virtual qint64 Add(const QString& name, ZipEntryData& data, QString& error) = 0;

    // Writes the archive to a temporary file beside it and renames it over; on failure nothing
    // is written. Either way the writer is done.
    virtual bool Close(QString& error) = 0;
};

enum class ZipMethod { Stored, Deflated, Other };
enum class ZipEncryption { None, TraditionalPkware, Other };

struct ZipEntryStat {
    QString Name;
    qint64 Size = 0;
    qint64 CompressedSize = 0;
    quint32 Crc = 0;
    qint64 LastWrite = 0;  // seconds since the epoch
    ZipMethod Method = ZipMethod::Other;
    ZipEncryption Encryption = ZipEncryption::Other;
};

class ZipReader {
public:
    virtual ~ZipReader() = default;

    virtual const QList<ZipEntryStat>& Entries() const = 0;

    // Hands the entry's bytes to sink piece by piece, in a buffer sink may change: raw as the
    // archive holds them, else as the library decodes them with the password (checking the CRC
    // at the end). Stops early when sink returns false. Returns false with the library's error
    // text when reading failed. Several threads may read entries at the same time.
    virtual bool Read(qsizetype index, bool raw, const std::function<bool(char*, qsizetype)>& sink,
                      QString& error) const = 0;
};

class ZipLibrary {
public:
    virtual ~ZipLibrary() = default;
    // Opens the archive at path to be extended, creating it when missing; nullptr on failure.
    virtual std::unique_ptr<ZipWriter> OpenForWriting(const QString& path, QString& error) = 0;
    // Opens a consistent archive for reading; nullptr on failure.
    virtual std::unique_ptr<ZipReader> OpenForReading(const QString& path,
                                                      const QByteArray& password,
                                                      QString& error) = 0;
};

// Changes with every change of the classes above, so that the module of another build is refused.
inline constexpr int kZipLibraryInterface = 1;
// The module exports `KdZipLibrary`: the library for the interface asked for, or nullptr.
using ZipLibraryEntry = ZipLibrary* (*)(int interfaceVersion);
inline constexpr char kZipLibraryEntryName[] = "KdZipLibrary";

// The library; the first call loads the module of this build. Throws ArchiveError when it cannot
// or the module is not the one of this build; the next call tries again.
ZipLibrary& RequireZipLibrary();

// Tests: the module that RequireZipLibrary loads from now on; empty means this build's.
void SetZipLibraryModule(const QString& path);

}  // namespace kd
