#include "package/encrypted_archive.h"

#include "package/encoded_entry_source.h"
#include "package/encoding_pipeline.h"
#include "package/entry_decoding.h"

#include <QFile>
#include <QSet>
#include <QThread>

#include <zip.h>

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
constexpr qsizetype kReadChunk = 256 * 1024;

QString CodeText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ArchiveText(zip_t* archive) {
    return QString::fromLocal8Bit(zip_strerror(archive));
}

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

// Closes an entry of the library under the archive's lock.
struct EntryFile {
    std::mutex& Lock;
    zip_file_t* File;
    ~EntryFile() {
        const std::lock_guard lock(Lock);
        zip_fclose(File);
    }
};

}  // namespace

int ArchiveWorkerCount() {
    return std::clamp(QThread::idealThreadCount(), 1, kMaxArchiveWorkers);
}

void WriteEncryptedArchive(const QString& path, const QList<ArchiveEntry>& entries,
                           const QByteArray& password) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, &code);
    if (!archive)
        throw ArchiveError(path + u": "_s + CodeText(code));
    // The sources outlive the archive handle, the pipeline outlives its last read.
    std::vector<std::unique_ptr<EncodedEntrySource>> sources;
    // The library reads the entries in the order of their index; a replaced one keeps its place,
    // and of two with the same name only the last stays.
    std::map<zip_uint64_t, qsizetype> entryAtIndex;
    try {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            sources.push_back(std::make_unique<EncodedEntrySource>());
            entryAtIndex[sources.back()->AddTo(archive, entries[i].Name)] = i;
        }
    } catch (const ArchiveError&) {
        zip_discard(archive);
        throw;
    }
    QStringList inReadingOrder;
    for (const auto& [index, at] : entryAtIndex)
        inReadingOrder.append(entries[at].SourcePath);
    EncodingPipeline pipeline(inReadingOrder, password, ArchiveWorkerCount());
    qsizetype order = 0;
    for (const auto& [index, at] : entryAtIndex)
        sources[static_cast<size_t>(at)]->Attach(&pipeline, order++);
    // The library writes a temporary file beside the archive and renames it over only on success.
    if (zip_close(archive) < 0) {
        const QString text = ArchiveText(archive);
        zip_discard(archive);
        for (const auto& [index, at] : entryAtIndex) {
            if (const auto& failure = sources[static_cast<size_t>(at)]->Failure())
                throw *failure;
        }
        throw ArchiveError(path + u": "_s + text);
    }
}

ArchiveReader::ArchiveReader(const QString& path, const QByteArray& password)
    : path_(path), password_(password) {
    int code = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_)
        throw ArchiveError(path + u": "_s + CodeText(code));
    if (zip_set_default_password(archive_, password.constData()) < 0) {
        const QString text = ArchiveText(archive_);
        zip_discard(archive_);
        throw ArchiveError(path + u": "_s + text);
    }
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    entries_.reserve(count);
    ownDecoding_.reserve(static_cast<size_t>(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) < 0) {
            const QString text = ArchiveText(archive_);
            zip_discard(archive_);
            throw ArchiveError(path + u": "_s + text);
        }
        ArchiveEntryInfo info;
        info.Name = QString::fromUtf8(stat.name);
        info.Size = static_cast<qint64>(stat.size);
        info.CompressedSize = static_cast<qint64>(stat.comp_size);
        info.Crc = stat.crc;
        info.LastWrite = QDateTime::fromSecsSinceEpoch(stat.mtime);
        info.Deflated = stat.comp_method == ZIP_CM_DEFLATE;
        info.Encrypted = stat.encryption_method == ZIP_EM_TRAD_PKWARE;
        entries_.append(info);
        // The library checks the CRC of a stored entry's raw bytes, which for an encrypted one are
        // not the file's: such entries (as this program wrote incompressible files before) are
        // left to its own decoding.
        const bool stored = stat.comp_method == ZIP_CM_STORE;
        ownDecoding_.push_back(
            (info.Deflated && (info.Encrypted || stat.encryption_method == ZIP_EM_NONE)) ||
            (stored && stat.encryption_method == ZIP_EM_NONE));
    }
}

ArchiveReader::~ArchiveReader() {
    zip_discard(archive_);
}

// The library hands over the raw bytes under the lock; decryption and inflation, the work, run
// outside it. Other methods (an archive that other tools wrote) are decoded by the library, which
// checks the CRC when the last byte has been read.
void ArchiveReader::ReadEntry(qsizetype index,
                              const std::function<void(QByteArrayView)>& sink) const {
    const ArchiveEntryInfo& info = entries_.at(index);
    const bool own = ownDecoding_[static_cast<size_t>(index)];
    zip_file_t* file = nullptr;
    {
        const std::lock_guard lock(archiveLock_);
        file =
            zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), own ? ZIP_FL_ENCRYPTED : 0);
        if (!file)
            throw ArchiveError(info.Name + u": "_s + ArchiveText(archive_));
    }
    const EntryFile opened{archiveLock_, file};
    std::optional<EntryDecoder> decoder;
    if (own) {
        decoder.emplace(EncodedEntryLayout{info.Name, info.Deflated, info.Encrypted, info.Size,
                                           info.Crc, info.LastWrite},
                        password_);
    }
    // A small entry needs no full chunk of memory.
    QByteArray buffer(std::clamp<qint64>(info.CompressedSize, 1, kReadChunk), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        zip_int64_t read = 0;
        {
            const std::lock_guard lock(archiveLock_);
            read = zip_fread(file, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
            if (read < 0)
                throw ArchiveError(info.Name + u": "_s +
                                   QString::fromLocal8Bit(zip_file_strerror(file)));
        }
        if (read == 0)
            break;
        total += read;
        if (decoder)
            decoder->Feed(buffer.data(), static_cast<qsizetype>(read), sink);
        else
            sink(QByteArrayView(buffer.constData(), static_cast<qsizetype>(read)));
    }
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
