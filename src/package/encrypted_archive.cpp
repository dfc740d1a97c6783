#include "package/encrypted_archive.h"

#include <QFile>
#include <QSet>
#include <QThread>

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kReadChunk = 256 * 1024;
constexpr qsizetype kProbeSize = 64 * 1024;
// A shorter start says little about the rest, and deflating it costs next to nothing.
constexpr qsizetype kShortestProbe = 4 * 1024;
constexpr int kProbeLevel = 1;
// The library's own default is 9, three times as slow on text for a few bytes less.
constexpr zip_uint32_t kDeflateLevel = 6;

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

[[noreturn]] void Fail(const QString& subject, const QString& text) {
    throw ArchiveError(subject + u": "_s + text);
}

// Reading the start of the source also finds an unreadable one here: libzip opens the sources only
// while it writes, where a failure no longer names the file.
QByteArray ReadHead(const QString& sourcePath) {
    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(sourcePath, file.errorString());
    QByteArray head = file.read(kProbeSize);
    if (file.error() != QFileDevice::NoError)
        Fail(sourcePath, file.errorString());
    return head;
}

void AddEntry(zip_t* archive, const ArchiveEntry& entry, const QByteArray& password) {
    const bool deflate = WorthDeflating(ReadHead(entry.SourcePath));
    zip_source_t* source =
        zip_source_file(archive, QFile::encodeName(entry.SourcePath).constData(), 0, -1);
    if (!source)
        Fail(entry.SourcePath, ArchiveText(archive));
    const zip_int64_t index = zip_file_add(archive, entry.Name.toUtf8().constData(), source,
                                           ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        Fail(entry.Name, ArchiveText(archive));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    const zip_int32_t method = deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    if (zip_set_file_compression(archive, at, method, kDeflateLevel) < 0 ||
        zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password.constData()) < 0) {
        Fail(entry.Name, ArchiveText(archive));
    }
}

// Decryption is what reading back costs; a reader of its own per thread decrypts entries side by
// side. Throws the failure of the first entry in order that does not read back.
void ReadSideBySide(const QString& path, const QByteArray& password,
                    const QList<qsizetype>& indices) {
    const qsizetype threadCount = std::min<qsizetype>(QThread::idealThreadCount(), indices.size());
    std::vector<std::unique_ptr<ArchiveReader>> readers;
    for (qsizetype i = 0; i < threadCount; ++i)
        readers.push_back(std::make_unique<ArchiveReader>(path, password));
    std::vector<std::optional<ArchiveError>> failures(static_cast<size_t>(indices.size()));
    std::atomic<qsizetype> next = 0;
    {
        std::vector<std::jthread> threads;
        for (const auto& reader : readers) {
            threads.emplace_back([&, own = reader.get()] {
                for (qsizetype at = next++; at < indices.size(); at = next++) {
                    try {
                        own->ReadEntry(indices[at], [](QByteArrayView) {});
                    } catch (const ArchiveError& error) {
                        failures[static_cast<size_t>(at)] = error;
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

bool WorthDeflating(QByteArrayView head) {
    if (head.size() < kShortestProbe)
        return true;
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(head.data()), head.size(), kProbeLevel);
    // At least a tenth saved; qCompress adds a length and the zlib frame.
    return (packed.size() - 10) * 10 < head.size() * 9;
}

void WriteEncryptedArchive(const QString& path, const QList<ArchiveEntry>& entries,
                           const QByteArray& password) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, &code);
    if (!archive)
        Fail(path, CodeText(code));
    try {
        for (const ArchiveEntry& entry : entries)
            AddEntry(archive, entry, password);
    } catch (const ArchiveError&) {
        zip_discard(archive);
        throw;
    }
    // The library writes a temporary file beside the archive and renames it over only on success.
    if (zip_close(archive) < 0) {
        const QString text = ArchiveText(archive);
        zip_discard(archive);
        Fail(path, text);
    }
}

ArchiveReader::ArchiveReader(const QString& path, const QByteArray& password) : path_(path) {
    int code = 0;
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_)
        Fail(path, CodeText(code));
    if (zip_set_default_password(archive_, password.constData()) < 0) {
        const QString text = ArchiveText(archive_);
        zip_discard(archive_);
        Fail(path, text);
    }
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) < 0) {
            const QString text = ArchiveText(archive_);
            zip_discard(archive_);
            Fail(path, text);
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
    }
}

ArchiveReader::~ArchiveReader() {
    zip_discard(archive_);
}

void ArchiveReader::ReadEntry(qsizetype index,
                              const std::function<void(QByteArrayView)>& sink) const {
    const ArchiveEntryInfo& info = entries_.at(index);
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        Fail(info.Name, ArchiveText(archive_));
    QByteArray buffer(kReadChunk, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // The library checks the CRC when the last byte has been read.
        const zip_int64_t read =
            zip_fread(file, buffer.data(), static_cast<zip_uint64_t>(kReadChunk));
        if (read < 0) {
            const QString text = QString::fromLocal8Bit(zip_file_strerror(file));
            zip_fclose(file);
            Fail(info.Name, text);
        }
        if (read == 0)
            break;
        total += read;
        sink(QByteArrayView(buffer.constData(), static_cast<qsizetype>(read)));
    }
    const int closed = zip_fclose(file);
    if (closed != 0)
        Fail(info.Name, CodeText(closed));
    if (total != info.Size)
        Fail(info.Name, u"%1 bytes read, %2 expected"_s.arg(total).arg(info.Size));
}

void VerifyArchive(const QString& path, const QByteArray& password,
                   const QStringList& expectedNames) {
    const ArchiveReader reader(path, password);
    QSet<QString> present;
    QList<qsizetype> toRead;
    for (qsizetype index = 0; index < reader.Entries().size(); ++index) {
        const ArchiveEntryInfo& info = reader.Entries()[index];
        // A folder entry holds no data to protect.
        if (info.Name.endsWith(u'/') && info.Size == 0)
            continue;
        if (!info.Encrypted)
            Fail(info.Name, u"the entry is not encrypted"_s);
        present.insert(info.Name);
        toRead.append(index);
    }
    for (const QString& name : expectedNames) {
        if (!present.contains(name))
            Fail(path, u"the entry %1 is missing"_s.arg(name));
    }
    ReadSideBySide(path, password, toRead);
}

}  // namespace kd
