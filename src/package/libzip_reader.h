// Reading an archive with the archive library: its entries' facts, and each entry's bytes as the
// archive holds them or as the library decodes them.
#pragma once

#include "package/zip_library.h"

#include <zip.h>

#include <memory>
#include <mutex>

namespace kd {

class LibzipReader final : public ZipReader {
public:
    static std::unique_ptr<ZipReader> Open(const QString& path, const QByteArray& password,
                                           QString& error);
    ~LibzipReader() override;
    LibzipReader(const LibzipReader&) = delete;
    LibzipReader& operator=(const LibzipReader&) = delete;

    const QList<ZipEntryStat>& Entries() const override { return entries_; }
    bool Read(qsizetype index, bool raw, const std::function<bool(char*, qsizetype)>& sink,
              QString& error) const override;

private:
    explicit LibzipReader(zip_t* archive);
    // false with the error left in the archive handle.
    bool ReadEntries();

    zip_t* archive_ = nullptr;
    // The library's archive handle serves one call at a time.
    mutable std::mutex lock_;
    QList<ZipEntryStat> entries_;
};

}  // namespace kd
