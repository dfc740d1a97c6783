// Modules built with the program (the browser engine, the office binding, the archive library):
// each exports one entry that hands out its interface for the interface version asked for, so
// that the module of another build is refused.
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace kd {

// The entry `entryName` of the module at `path`, which stays loaded until the program ends;
// nullptr with the reason in `error` ("<what> cannot be loaded: …", or "<file>: not <what> of
// this program's build" when the entry is missing). `fileName` is the module's file.
QFunctionPointer LoadProgramModuleEntry(const QString& path, const char* entryName,
                                        const QString& what, QString& fileName, QString& error);

// The interface of the module at `path`; nullptr with the reason in `error`. The path is the
// one the build put the module at, never one from the exam folder, whose files come from outside.
template <typename Interface>
Interface* LoadProgramModule(const QString& path, const char* entryName, int interfaceVersion,
                             const QString& what, QString& error) {
    QString fileName;
    const auto entry = reinterpret_cast<Interface* (*)(int)>(
        LoadProgramModuleEntry(path, entryName, what, fileName, error));
    if (!entry)
        return nullptr;
    Interface* found = entry(interfaceVersion);
    if (!found)
        error =
            fileName + QStringLiteral(": not ") + what + QStringLiteral(" of this program's build");
    return found;
}

}  // namespace kd
