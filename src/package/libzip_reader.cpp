/*
 * Opens an archive read-only, takes the facts of its entries once, and then streams single entries
 * to a callback. Open gathers the facts through ReadEntries before it hands the reader out, so
 * they need no lock afterwards. Read shares the one archive handle between threads: each call into
 * the library holds lock_, while the callback runs without it.
 */
#include "package/libzip_reader.h"

#include "package/libzip_errors.h"

#include <QFile>

#include <algorithm>

namespace kd {
namespace {

constexpr qsizetype kReadChunk = 256 * 1024;

ZipMethod MethodOf(const zip_stat_t& stat) {
    switch (stat.comp_method) {
        case ZIP_CM_STORE:
            return ZipMethod::Stored;
        case ZIP_CM_DEFLATE:
            return ZipMethod::Deflated;
        default:
            return ZipMethod::Other;
    }
}

ZipEncryption EncryptionOf(const zip_stat_t& stat) {
    switch (stat.encryption_method) {
        case ZIP_EM_NONE:
            return ZipEncryption::None;
        case ZIP_EM_TRAD_PKWARE:
            return ZipEncryption::TraditionalPkware;
        default:
            return ZipEncryption::Other;
    }
}

// Closes an entry of the library under the archive's lock.
struct EntryFile {
    // A reference to the reader's own mutex, so the reader must outlive the Read call that uses
    // it.
    std::mutex& Lock;
    zip_file_t* File;
    ~EntryFile() {
        const std::lock_guard lock(Lock);
        zip_fclose(File);
    }
};

}  // namespace

std::unique_ptr<ZipReader> LibzipReader::Open(const QString& path, const QByteArray& password,
                                              QString& error) {
    int code = 0;
    // ZIP_CHECKCONS makes the library compare the archive's records with each other and refuse to
    // open it when they disagree.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = LibzipCodeText(code);
        return nullptr;
    }
    // From here the reader owns the handle, and an early return discards it. That is why the error
    // text below is copied before returning.
    std::unique_ptr<LibzipReader> reader(new LibzipReader(archive));
    if (zip_set_default_password(archive, password.constData()) < 0 || !reader->ReadEntries()) {
        error = LibzipArchiveText(archive);
        return nullptr;
    }
    return reader;
}

LibzipReader::LibzipReader(zip_t* archive) : archive_(archive) {}

LibzipReader::~LibzipReader() {
    // Discarding frees the handle without writing anything.
    zip_discard(archive_);
}

bool LibzipReader::ReadEntries() {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    entries_.reserve(count);
    // Entries are appended in archive order, so a position in entries_ is also the library's
    // index, which Read relies on. One entry without facts fails the whole reading.
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) < 0)
            return false;
        entries_.append({QString::fromUtf8(stat.name), static_cast<qint64>(stat.size),
                         static_cast<qint64>(stat.comp_size), stat.crc,
                         static_cast<qint64>(stat.mtime), MethodOf(stat), EncryptionOf(stat)});
    }
    return true;
}

// The library hands over the bytes under the lock; what sink does with them, the work, runs
// outside it.
bool LibzipReader::Read(qsizetype index, bool raw,
                        const std::function<bool(char*, qsizetype)>& sink, QString& error) const {
    zip_file_t* file = nullptr;
    {
        // The error text belongs to the shared archive handle, so it is fetched under the same
        // lock as the failed call, before another thread's call can replace it.
        const std::lock_guard lock(lock_);
        file =
            zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), raw ? ZIP_FL_ENCRYPTED : 0);
        if (!file) {
            error = LibzipArchiveText(archive_);
            return false;
        }
    }
    // Declared outside the locked blocks because its destructor takes the lock itself, and
    // std::mutex cannot be locked twice by one thread. On a return from a locked block below, the
    // inner guard is released first and the entry closed afterwards.
    const EntryFile opened{lock_, file};
    // A small entry needs no full chunk of memory.
    QByteArray buffer(std::clamp<qint64>(entries_.at(index).CompressedSize, 1, kReadChunk),
                      Qt::Uninitialized);
    // The buffer follows the compressed size: 0 gives 1 byte, 1000 gives 1000, 5 MiB gives 262144.
    // Decoded data may be longer than that and simply takes more rounds.
    for (;;) {
        zip_int64_t read = 0;
        {
            const std::lock_guard lock(lock_);
            read = zip_fread(file, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
            if (read < 0) {
                error = LibzipFileText(file);
                return false;
            }
        }
        // A sink that stops early is no failure: the result is true and error stays untouched, so
        // the caller must remember that it stopped.
        if (read == 0 || !sink(buffer.data(), static_cast<qsizetype>(read)))
            return true;
    }
}

}  // namespace kd
