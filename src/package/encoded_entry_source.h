// The archive library's view of an added entry whose data is already deflated and encrypted: it
// copies that data into the archive as it is, in pieces taken from the encoding pipeline.
#pragma once

#include "package/encoding_pipeline.h"
#include "package/encrypted_archive.h"
#include "package/entry_encoding.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

#include <optional>

namespace kd {

class EncodedEntrySource {
public:
    EncodedEntrySource();
    ~EncodedEntrySource();
    EncodedEntrySource(const EncodedEntrySource&) = delete;
    EncodedEntrySource& operator=(const EncodedEntrySource&) = delete;

    // Adds an entry of that name (UTF-8, replacing one of the same name) with this as its data
    // and returns its index in the archive. Throws ArchiveError.
    zip_uint64_t AddTo(zip_t* archive, const QString& name);

    // Where the entry comes in the pipeline: known once every entry has been added, and before
    // the library reads any.
    void Attach(EncodingPipeline* pipeline, qsizetype order);

    // The pipeline's failure, which names the file; the library only learns that reading failed.
    const std::optional<ArchiveError>& Failure() const { return failure_; }

private:
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    const EncodedEntryFacts& Facts();
    zip_int64_t Stat(zip_stat_t* stat);
    zip_int64_t Attributes(zip_file_attributes_t* attributes);
    zip_int64_t Read(char* data, zip_uint64_t length);

    EncodingPipeline* pipeline_ = nullptr;
    qsizetype order_ = 0;
    std::optional<EncodedEntryFacts> facts_;
    QByteArray piece_;
    qsizetype offset_ = 0;
    bool ended_ = false;
    zip_error_t error_;
    std::optional<ArchiveError> failure_;
};

}  // namespace kd
