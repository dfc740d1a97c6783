// An added entry's data as the archive library pulls it: already deflated and encrypted, in
// pieces taken from the encoding pipeline.
#pragma once

#include "package/encoding_pipeline.h"
#include "package/encrypted_archive.h"
#include "package/zip_library.h"

#include <QByteArray>

#include <optional>

namespace kd {

class EncodedEntrySource final : public ZipEntryData {
public:
    // Where the entry comes in the pipeline: known once every entry has been added, and before
    // the library reads any.
    void Attach(EncodingPipeline* pipeline, qsizetype order);

    // The pipeline's failure, which names the file; the library only learns that reading failed.
    const std::optional<ArchiveError>& Failure() const { return failure_; }

    std::optional<EncodedEntryFacts> Facts() noexcept override;
    qint64 Read(char* data, qint64 length) noexcept override;

private:
    qint64 Copy(char* data, qint64 length);

    EncodingPipeline* pipeline_ = nullptr;
    qsizetype order_ = 0;
    QByteArray piece_;
    qsizetype offset_ = 0;
    bool ended_ = false;
    std::optional<ArchiveError> failure_;
};

}  // namespace kd
