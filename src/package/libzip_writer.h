// Writing an archive with the archive library: entries whose data comes already deflated and
// encrypted are copied into it as they are.
#pragma once

#include "package/zip_library.h"

#include <zip.h>

#include <memory>
#include <vector>

namespace kd {

class LibzipEntrySource;

class LibzipWriter final : public ZipWriter {
public:
    static std::unique_ptr<ZipWriter> Open(const QString& path, QString& error);
    ~LibzipWriter() override;
    LibzipWriter(const LibzipWriter&) = delete;
    LibzipWriter& operator=(const LibzipWriter&) = delete;

    qint64 Add(const QString& name, ZipEntryData& data, QString& error) override;
    bool Close(QString& error) override;

private:
    explicit LibzipWriter(zip_t* archive);

    // The library calls the sources until the archive is closed or discarded.
    std::vector<std::unique_ptr<LibzipEntrySource>> sources_;
    zip_t* archive_ = nullptr;
};

}  // namespace kd
