// The entry of the archive library's module.
#include "package/libzip_reader.h"
#include "package/libzip_writer.h"

#include <QtGlobal>

namespace {

// Holds no state of its own and only forwards to the reader and writer classes, so one instance
// serves every caller.
class Libzip final : public kd::ZipLibrary {
public:
    std::unique_ptr<kd::ZipWriter> OpenForWriting(const QString& path, QString& error) override {
        return kd::LibzipWriter::Open(path, error);
    }
    std::unique_ptr<kd::ZipReader> OpenForReading(const QString& path, const QByteArray& password,
                                                  QString& error) override {
        return kd::LibzipReader::Open(path, password, error);
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT kd::ZipLibrary* KdZipLibrary(int interfaceVersion) {
    // The module keeps this object, so callers must not delete it. A version other than
    // kZipLibraryInterface gets nullptr.
    static Libzip library;
    return interfaceVersion == kd::kZipLibraryInterface ? &library : nullptr;
}
