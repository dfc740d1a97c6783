/*
 * Adds entries to an archive from data that is already deflated and encrypted. Add wraps the
 * caller's ZipEntryData in a LibzipEntrySource and registers its callback. The library pulls the
 * bytes through that callback when Close writes the archive, so the data must still be alive then.
 * Close comes last and once, since it gives up the handle; a writer destroyed without it discards
 * its changes.
 */
#include "package/libzip_writer.h"

#include "package/libzip_errors.h"

#include <QFile>

namespace kd {

// The library's view of an entry's data. Nothing may pass through the library's C frames, which
// is why everything it calls is noexcept.
class LibzipEntrySource {
public:
    explicit LibzipEntrySource(ZipEntryData& data) : data_(data) { zip_error_init(&error_); }
    ~LibzipEntrySource() { zip_error_fini(&error_); }
    LibzipEntrySource(const LibzipEntrySource&) = delete;
    LibzipEntrySource& operator=(const LibzipEntrySource&) = delete;

    // A static function, as the C library needs a plain function pointer; self is the source
    // object that Add registered.
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        return static_cast<LibzipEntrySource*>(self)->Handle(data, length, command);
    }

private:
    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) noexcept {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS:
                // The library uses only the commands named here, and -1 ends the variable argument
                // list. Seeking is not among them, so the data is read forwards only.
                return zip_source_make_command_bitmap(
                    ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                    ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
            // Nothing to release, not even for FREE: the object belongs to the writer's sources_.
            case ZIP_SOURCE_OPEN:
            case ZIP_SOURCE_CLOSE:
            case ZIP_SOURCE_FREE:
                return 0;
            case ZIP_SOURCE_READ:
                return Read(static_cast<char*>(data), length);
            case ZIP_SOURCE_STAT:
                // The macro gives nullptr and sets error_ when the library's buffer is too small
                // for the structure. Stat and Attributes then return -1 and leave that error in
                // place.
                return Stat(ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_));
            case ZIP_SOURCE_GET_FILE_ATTRIBUTES:
                return Attributes(
                    ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &error_));
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&error_, data, length);
            default:
                zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
                return -1;
        }
    }

    // The data's failure is the program's to report, naming the file; the library only learns
    // that reading failed.
    zip_int64_t Failed() noexcept {
        zip_error_set(&error_, ZIP_ER_READ, 0);
        return -1;
    }

    // Facts are kept once obtained, so both the entry's stat and its attributes come from the same
    // answer. A failure is not kept, and the next command asks again.
    bool HaveFacts() noexcept {
        if (!facts_)
            facts_ = data_.Facts();
        return facts_.has_value();
    }

    zip_int64_t Stat(zip_stat_t* stat) noexcept {
        if (!stat)
            return -1;
        if (!HaveFacts())
            return Failed();
        zip_stat_init(stat);
        // Only fields flagged here count for the library. The compressed size is not flagged.
        // Method and encryption must name the form the data really has, since that is what lets
        // the library copy it unchanged.
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                      ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = static_cast<zip_uint64_t>(facts_->Size);
        stat->mtime = static_cast<time_t>(facts_->LastWrite);
        stat->crc = facts_->Crc;
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->encryption_method = ZIP_EM_TRAD_PKWARE;
        // Success is reported as the number of bytes filled in, not as 0.
        return sizeof(*stat);
    }

    // As the library's own file source gives them: Unix mode bits, and read-only when the owner
    // may not write.
    zip_int64_t Attributes(zip_file_attributes_t* attributes) noexcept {
        if (!attributes)
            return -1;
        if (!HaveFacts())
            return Failed();
        const quint32 mode = facts_->Mode;
        zip_file_attributes_init(attributes);
        attributes->valid =
            ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        attributes->host_system = ZIP_OPSYS_UNIX;
        // The mode goes into the upper 16 bits, the DOS read-only flag into bit 0. Mode 0100644
        // (0x81A4) gives 0x81A40000; 0100444 (0x8124), without owner write, gives 0x81240001.
        attributes->external_file_attributes = (mode << 16) | ((mode & kUnixOwnerWrite) ? 0 : 1);
        return sizeof(*attributes);
    }

    zip_int64_t Read(char* data, zip_uint64_t length) noexcept {
        const qint64 read = data_.Read(data, static_cast<qint64>(length));
        // 0 passes through as the end of the data; any negative result becomes -1 with a read
        // error set.
        return read < 0 ? Failed() : read;
    }

    ZipEntryData& data_;
    std::optional<EncodedEntryFacts> facts_;
    zip_error_t error_;
};

std::unique_ptr<ZipWriter> LibzipWriter::Open(const QString& path, QString& error) {
    int code = 0;
    // Without a truncating flag an existing archive keeps its entries, and new ones are added to
    // them.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE, &code);
    if (!archive) {
        error = LibzipCodeText(code);
        return nullptr;
    }
    return std::unique_ptr<ZipWriter>(new LibzipWriter(archive));
}

LibzipWriter::LibzipWriter(zip_t* archive) : archive_(archive) {}

// The handle is discarded in the body, before the members are destroyed, because the library may
// still call the sources. After Close it is null and nothing is left to discard.
LibzipWriter::~LibzipWriter() {
    if (archive_)
        zip_discard(archive_);
}

qint64 LibzipWriter::Add(const QString& name, ZipEntryData& data, QString& error) {
    // The library keeps the raw pointer, so each source has its own allocation: growth of the
    // vector moves the unique_ptr, not the object.
    sources_.push_back(std::make_unique<LibzipEntrySource>(data));
    zip_source_t* source =
        zip_source_function(archive_, &LibzipEntrySource::Callback, sources_.back().get());
    if (!source) {
        error = LibzipArchiveText(archive_);
        return -1;
    }
    const zip_int64_t index = zip_file_add(archive_, name.toUtf8().constData(), source,
                                           ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds; after a failure it still has
        // to be freed here.
        zip_source_free(source);
        error = LibzipArchiveText(archive_);
        return -1;
    }
    // Without a password of its own the entry takes the data's encryption as it is: the library
    // neither decrypts nor encrypts, and with Deflate data it does not compress either.
    if (zip_file_set_encryption(archive_, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                nullptr) < 0) {
        error = LibzipArchiveText(archive_);
        return -1;
    }
    return index;
}

bool LibzipWriter::Close(QString& error) {
    const bool closed = zip_close(archive_) == 0;
    if (!closed) {
        error = LibzipArchiveText(archive_);
        // A failed zip_close leaves the handle open, so it must be discarded, and only after its
        // error text has been copied.
        zip_discard(archive_);
    }
    archive_ = nullptr;
    return closed;
}

}  // namespace kd
