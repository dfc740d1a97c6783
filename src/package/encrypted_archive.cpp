#include "package/encrypted_archive.h"

#include "package/encoded_entry_source.h"
#include "package/encoding_pipeline.h"
#include "package/entry_decoding.h"
#include "package/zip_library.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kMaxArchiveWorkers = 8;

// Decryption is what reading back costs; the entries are decrypted side by side. Throws the
// failure of the first entry in order that does not read back.
void ReadSideBySide(const ArchiveReader& reader, const QList<qsizetype>& indices, int workerCount) {
    const qsizetype threadCount =
        std::clamp<qsizetype>(workerCount, 1, std::max<qsizetype>(1, indices.size()));
    std::vector<std::optional<ArchiveError>> failures(static_cast<size_t>(indices.size()));
    std::atomic<qsizetype> next = 0;
    {
        std::vector<std::jthread> threads;
        for (qsizetype i = 0; i < threadCount; ++i) {
            threads.emplace_back([&] {
                for (qsizetype at = next++; at < indices.size(); at = next++) {
                    try {
                        reader.ReadEntry(indices[at], [](QByteArrayView) {});
                    } catch (const ArchiveError& error) {
                        failures[static_cast<size_t>(at)] = error;
                    } catch (const std::bad_alloc& error) {
                        failures[static_cast<size_t>(at)] =
                            ArchiveError(reader.Entries()[indices[at]].Name + u": "_s +
                                         QString::fromLatin1(error.what()));
                    }
                }
            });
        }
    }
    for (const std::optional<ArchiveError>& failure : failures) {
        if (failure)
            throw *failure;
    }
}

}  // namespace

int ArchiveWorkerCount() {
    return std::clamp(QThread::idealThreadCount(), 1, kMaxArchiveWorkers);
}

void WriteEncryptedArchive(const QString& path, const QList<ArchiveEntry>& entries,
                           const QByteArray& password) {
    ZipLibrary& library = RequireZipLibrary();
    // The sources outlive the writer, the pipeline outlives its last read.
    std::vector<std::unique_ptr<EncodedEntrySource>> sources;
    QString error;
    const std::unique_ptr<ZipWriter> writer = library.OpenForWriting(path, error);
    if (!writer)
        throw ArchiveError(path + u": "_s + error);
    // The library reads the entries in the order of their index; a replaced one keeps its place,
    // and of two with the same name only the last stays.
    std::map<qint64, qsizetype> entryAtIndex;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        sources.push_back(std::make_unique<EncodedEntrySource>());
        const qint64 index = writer->Add(entries[i].Name, *sources.back(), error);
        if (index < 0)
            throw ArchiveError(entries[i].Name + u": "_s + error);
        entryAtIndex[index] = i;
    }
    QStringList inReadingOrder;
    for (const auto& [index, at] : entryAtIndex)
        inReadingOrder.append(entries[at].SourcePath);
    EncodingPipeline pipeline(inReadingOrder, password, ArchiveWorkerCount());
    qsizetype order = 0;
    for (const auto& [index, at] : entryAtIndex)
        sources[static_cast<size_t>(at)]->Attach(&pipeline, order++);
    if (!writer->Close(error)) {
        for (const auto& [index, at] : entryAtIndex) {
            if (const auto& failure = sources[static_cast<size_t>(at)]->Failure())
                throw *failure;
        }
        throw ArchiveError(path + u": "_s + error);
    }
}

ArchiveReader::ArchiveReader(const QString& path, const QByteArray& password)
    : password_(password) {
    QString error;
    archive_ = RequireZipLibrary().OpenForReading(path, password, error);
    if (!archive_)
        throw ArchiveError(path + u": "_s + error);
    const QList<ZipEntryStat>& stats = archive_->Entries();
    entries_.reserve(stats.size());
    ownDecoding_.reserve(static_cast<size_t>(stats.size()));
    for (const ZipEntryStat& stat : stats) {
        ArchiveEntryInfo info;
        info.Name = stat.Name;
        info.Size = stat.Size;
        info.CompressedSize = stat.CompressedSize;
        info.Crc = stat.Crc;
        info.LastWrite = QDateTime::fromSecsSinceEpoch(stat.LastWrite);
        info.Deflated = stat.Method == ZipMethod::Deflated;
        info.Encrypted = stat.Encryption == ZipEncryption::TraditionalPkware;
        entries_.append(info);
        // The library checks the CRC of a stored entry's raw bytes, which for an encrypted one are
        // not the file's: such entries (as this program wrote incompressible files before) are
        // left to its own decoding.
        const bool plain = stat.Encryption == ZipEncryption::None;
        ownDecoding_.push_back((info.Deflated && (info.Encrypted || plain)) ||
                               (stat.Method == ZipMethod::Stored && plain));
    }
}

ArchiveReader::~ArchiveReader() = default;

// Decryption and inflation, the work, run on the calling thread while the library hands over the
// raw bytes. Other methods (an archive that other tools wrote) are decoded by the library, which
// checks the CRC when the last byte has been read.
void ArchiveReader::ReadEntry(qsizetype index,
                              const std::function<void(QByteArrayView)>& sink) const {
    const ArchiveEntryInfo& info = entries_.at(index);
    const bool own = ownDecoding_[static_cast<size_t>(index)];
    std::optional<EntryDecoder> decoder;
    if (own) {
        decoder.emplace(EncodedEntryLayout{info.Name, info.Deflated, info.Encrypted, info.Size,
                                           info.Crc, info.LastWrite},
                        password_);
    }
    qint64 total = 0;
    // Nothing thrown passes into the module: the failure waits here until it has returned.
    std::exception_ptr failure;
    QString error;
    const bool read = archive_->Read(
        index, own,
        [&](char* data, qsizetype size) {
            try {
                total += size;
                if (decoder)
                    decoder->Feed(data, size, sink);
                else
                    sink(QByteArrayView(data, size));
                return true;
            } catch (...) {
                failure = std::current_exception();
                return false;
            }
        },
        error);
    if (failure)
        std::rethrow_exception(failure);
    if (!read)
        throw ArchiveError(info.Name + u": "_s + error);
    if (decoder)
        decoder->Finish();
    else if (total != info.Size)
        throw ArchiveError(info.Name + u": %1 bytes read, %2 expected"_s.arg(total).arg(info.Size));
}

void VerifyArchive(const QString& path, const QByteArray& password,
                   const QStringList& expectedNames, int workerCount) {
    const ArchiveReader reader(path, password);
    QSet<QString> present;
    QList<qsizetype> toRead;
    for (qsizetype index = 0; index < reader.Entries().size(); ++index) {
        const ArchiveEntryInfo& info = reader.Entries()[index];
        // A folder entry holds no data to protect.
        if (info.Name.endsWith(u'/') && info.Size == 0)
            continue;
        if (!info.Encrypted)
            throw ArchiveError(info.Name + u": the entry is not encrypted"_s);
        present.insert(info.Name);
        toRead.append(index);
    }
    for (const QString& name : expectedNames) {
        if (!present.contains(name))
            throw ArchiveError(path + u": the entry %1 is missing"_s.arg(name));
    }
    ReadSideBySide(reader, toRead, workerCount);
}

}  // namespace kd
