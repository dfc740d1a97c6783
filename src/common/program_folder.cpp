/*
 * Resolves relative paths against the override folder if one is set, otherwise against the
 * executable's folder.
 */
#include "common/program_folder.h"

#include <QCoreApplication>

namespace kd {
namespace {

// Empty means that no override is set.
QString& FolderOverride() {
    static QString folder;
    return folder;
}

// ProgramPath simply joins the two strings and relies on this slash.
QString WithTrailingSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

QString ProgramFolder() {
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const QString& folder) { FolderOverride() = WithTrailingSlash(folder); }

QString ProgramPath(const QString& relativePath) { return ProgramFolder() + relativePath; }

}  // namespace kd
