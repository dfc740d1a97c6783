#include "platform/program_module.h"

#include <QLibrary>

namespace kd {
using namespace Qt::StringLiterals;

QFunctionPointer LoadProgramModuleEntry(const QString& path, const char* entryName,
                                        const QString& what, QString& fileName, QString& error) {
    // Never unloaded (QLibrary's destructor keeps it): what the module hands out lives as long as
    // the program.
    QLibrary module(path);
    if (!module.load()) {
        error = what + u" cannot be loaded: "_s + module.errorString();
        return nullptr;
    }
    fileName = module.fileName();
    const QFunctionPointer entry = module.resolve(entryName);
    if (!entry)
        error = fileName + u": not "_s + what + u" of this program's build"_s;
    return entry;
}

}  // namespace kd
