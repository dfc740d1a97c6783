/*
 * Loads the archive library's module on first use and keeps the pointer for later calls. One mutex
 * guards both path and pointer and is held during loading, so simultaneous first callers load it
 * once.
 */
#include "package/zip_library.h"

#include "package/encrypted_archive.h"

#include "platform/program_module.h"

#include <mutex>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

struct Module {
    std::mutex Lock;
    QString Path;  // empty: this build's
    ZipLibrary* Library = nullptr;
};

Module& TheModule() {
    static Module module;
    return module;
}

ZipLibrary* Load(const QString& path) {
    QString error;
    ZipLibrary* library = LoadProgramModule<ZipLibrary>(
        path.isEmpty() ? QStringLiteral(KD_ZIP_LIBRARY_MODULE) : path, kZipLibraryEntryName,
        kZipLibraryInterface, u"the archive library"_s, error);
    if (!library)
        throw ArchiveError(error);
    return library;
}

}  // namespace

ZipLibrary& RequireZipLibrary() {
    Module& module = TheModule();
    const std::lock_guard lock(module.Lock);
    // When Load throws, the pointer stays null, which is what makes the next call try again.
    if (!module.Library)
        module.Library = Load(module.Path);
    return *module.Library;
}

void SetZipLibraryModule(const QString& path) {
    Module& module = TheModule();
    const std::lock_guard lock(module.Lock);
    module.Path = path;
    // Forgetting the pointer makes the next RequireZipLibrary load from the new path.
    module.Library = nullptr;
}

}  // namespace kd
