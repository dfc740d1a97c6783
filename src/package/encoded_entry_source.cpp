#include "package/encoded_entry_source.h"

#include <algorithm>
#include <cstring>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QString ArchiveText(zip_t* archive) {
    return QString::fromLocal8Bit(zip_strerror(archive));
}

}  // namespace

EncodedEntrySource::EncodedEntrySource() {
    zip_error_init(&error_);
}

EncodedEntrySource::~EncodedEntrySource() {
    zip_error_fini(&error_);
}

zip_uint64_t EncodedEntrySource::AddTo(zip_t* archive, const QString& name) {
    zip_source_t* source = zip_source_function(archive, &Callback, this);
    if (!source)
        throw ArchiveError(name + u": "_s + ArchiveText(archive));
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source,
                                           ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw ArchiveError(name + u": "_s + ArchiveText(archive));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    // Without a password of its own the entry takes the data's encryption as it is: the library
    // neither decrypts nor encrypts, and with Deflate data it does not compress either.
    if (zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, nullptr) < 0)
        throw ArchiveError(name + u": "_s + ArchiveText(archive));
    return at;
}

void EncodedEntrySource::Attach(EncodingPipeline* pipeline, qsizetype order) {
    pipeline_ = pipeline;
    order_ = order;
}

zip_int64_t EncodedEntrySource::Callback(void* self, void* data, zip_uint64_t length,
                                         zip_source_cmd_t command) {
    return static_cast<EncodedEntrySource*>(self)->Handle(data, length, command);
}

zip_int64_t EncodedEntrySource::Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    try {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS:
                return zip_source_make_command_bitmap(
                    ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                    ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
            case ZIP_SOURCE_OPEN:
            case ZIP_SOURCE_CLOSE:
            case ZIP_SOURCE_FREE:
                return 0;
            case ZIP_SOURCE_READ:
                return Read(static_cast<char*>(data), length);
            case ZIP_SOURCE_STAT:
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
    } catch (const ArchiveError& error) {
        failure_ = error;
        zip_error_set(&error_, ZIP_ER_READ, 0);
        return -1;
    } catch (const std::bad_alloc&) {
        // Nothing may pass through the library's C frames.
        zip_error_set(&error_, ZIP_ER_MEMORY, 0);
        return -1;
    }
}

const EncodedEntryFacts& EncodedEntrySource::Facts() {
    if (!facts_)
        facts_ = pipeline_->Facts(order_);
    return *facts_;
}

zip_int64_t EncodedEntrySource::Stat(zip_stat_t* stat) {
    if (!stat)
        return -1;
    const EncodedEntryFacts& facts = Facts();
    zip_stat_init(stat);
    stat->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                  ZIP_STAT_ENCRYPTION_METHOD;
    stat->size = static_cast<zip_uint64_t>(facts.Size);
    stat->mtime = static_cast<time_t>(facts.LastWrite);
    stat->crc = facts.Crc;
    stat->comp_method = ZIP_CM_DEFLATE;
    stat->encryption_method = ZIP_EM_TRAD_PKWARE;
    return sizeof(*stat);
}

// As the library's own file source gives them: Unix mode bits, and read-only when the owner may
// not write.
zip_int64_t EncodedEntrySource::Attributes(zip_file_attributes_t* attributes) {
    if (!attributes)
        return -1;
    const quint32 mode = Facts().Mode;
    zip_file_attributes_init(attributes);
    attributes->valid =
        ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
    attributes->host_system = ZIP_OPSYS_UNIX;
    attributes->external_file_attributes = (mode << 16) | ((mode & kUnixOwnerWrite) ? 0 : 1);
    return sizeof(*attributes);
}

zip_int64_t EncodedEntrySource::Read(char* data, zip_uint64_t length) {
    zip_uint64_t copied = 0;
    while (copied < length) {
        if (offset_ == piece_.size()) {
            if (ended_)
                break;
            piece_ = pipeline_->TakePiece(order_);
            offset_ = 0;
            ended_ = piece_.isEmpty();
            continue;
        }
        const auto count = std::min<zip_uint64_t>(
            length - copied, static_cast<zip_uint64_t>(piece_.size() - offset_));
        std::memcpy(data + copied, piece_.constData() + offset_, count);
        copied += count;
        offset_ += static_cast<qsizetype>(count);
    }
    return static_cast<zip_int64_t>(copied);
}

}  // namespace kd
