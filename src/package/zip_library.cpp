#include "package/zip_library.h"

#include "package/encrypted_archive.h"

#include <QLibrary>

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
    // Built with the program; never taken from the exam folder, whose files come from outside.
    // Never unloaded (QLibrary's destructor keeps it): it costs nothing to keep.
    QLibrary module(path.isEmpty() ? QStringLiteral(KD_ZIP_LIBRARY_MODULE) : path);
    if (!module.load())
        throw ArchiveError(u"the archive library cannot be loaded: "_s + module.errorString());
    const auto entry = reinterpret_cast<ZipLibraryEntry>(module.resolve(kZipLibraryEntryName));
    ZipLibrary* library = entry ? entry(kZipLibraryInterface) : nullptr;
    if (!library)
        throw ArchiveError(module.fileName() +
                           u": not the archive library of this program's build"_s);
    return library;
}

}  // namespace

ZipLibrary& RequireZipLibrary() {
    Module& module = TheModule();
    const std::lock_guard lock(module.Lock);
    if (!module.Library)
        module.Library = Load(module.Path);
    return *module.Library;
}

void SetZipLibraryModule(const QString& path) {
    Module& module = TheModule();
    const std::lock_guard lock(module.Lock);
    module.Path = path;
    module.Library = nullptr;
}

}  // namespace kd
