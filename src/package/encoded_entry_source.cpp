/*
 * Hands out one entry's encoded data through the archive library's pull interface, cutting the
 * pipeline's pieces to the lengths asked for. Attach must come before Facts or Read. ArchiveError
 * and bad_alloc stop here and become an empty result or -1; only the ArchiveError is kept for
 * Failure.
 */
#include "package/encoded_entry_source.h"

#include <algorithm>
#include <cstring>

namespace kd {

void EncodedEntrySource::Attach(EncodingPipeline* pipeline, qsizetype order) {
    pipeline_ = pipeline;
    order_ = order;
}

std::optional<EncodedEntryFacts> EncodedEntrySource::Facts() noexcept {
    try {
        return pipeline_->Facts(order_);
    } catch (const ArchiveError& error) {
        failure_ = error;
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

qint64 EncodedEntrySource::Read(char* data, qint64 length) noexcept {
    try {
        return Copy(data, length);
    } catch (const ArchiveError& error) {
        failure_ = error;
    } catch (const std::bad_alloc&) {
    }
    return -1;
}

qint64 EncodedEntrySource::Copy(char* data, qint64 length) {
    qint64 copied = 0;
    while (copied < length) {
        if (offset_ == piece_.size()) {
            // The end is remembered, because the empty piece has already moved the pipeline on to
            // the next entry.
            if (ended_)
                break;
            piece_ = pipeline_->TakePiece(order_);
            offset_ = 0;
            ended_ = piece_.isEmpty();
            continue;
        }
        const qint64 count = std::min<qint64>(length - copied, piece_.size() - offset_);
        std::memcpy(data + copied, piece_.constData() + offset_, static_cast<size_t>(count));
        copied += count;
        offset_ += static_cast<qsizetype>(count);
    }
    return copied;
}

}  // namespace kd
