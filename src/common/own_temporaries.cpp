/*
 * Cleans up leftover temporary files by name. RemoveOwnTemporaries picks the folders, RemoveFrom
 * lists their files, and IsOwnTemporaryFile decides on each. A file is deleted only if it has the
 * six-character ending and the rest of its path is a file the program replaces.
 */
#include "common/own_temporaries.h"

#include "common/exam_files.h"
#include "common/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Part codes become folder names, so anything but ASCII digits, such as ".." or "1/2", is refused.
bool IsPartFolderName(const QString& name) {
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    return digits.match(name).hasMatch();
}

// The files the program replaces as a whole, each by writing a temporary file beside it.
bool IsReplacedFile(const QString& relativePath) {
    const QStringList whole = {SystemIniPath(), ShikenIniPath(), CorrectExampleIniPath(),
                               TemporaryPackagePath(), TemporaryBackupPath()};
    if (whole.contains(relativePath))
        return true;
    const QStringList steps = relativePath.split(u'/');
    return steps.size() == 3 && steps[0] == kSystemFolder && IsPartFolderName(steps[1]) &&
           (steps[2] == kSetupIniFile || steps[2] == kLayoutIniFile ||
            steps[2] == kAnswerSheetFile);
}

void RemoveFrom(const QString& folder) {
    // The names are collected before the first removal, and a missing folder gives an empty list.
    const QStringList names =
        QDir(ProgramPath(folder)).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString relativePath = folder + u'/' + name;
        if (IsOwnTemporaryFile(relativePath))
            QFile::remove(ProgramPath(relativePath));
    }
}

}  // namespace

bool IsOwnTemporaryFile(const QString& relativePath) {
    // QSaveFile, mkostemp and the archive library each fill the six places from these.
    static const QRegularExpression temporaryName(u"^(.+)\\.[A-Za-z0-9]{6}$"_s);
    const QRegularExpressionMatch match = temporaryName.match(relativePath);
    return match.hasMatch() && IsReplacedFile(match.captured(1));
}

void RemoveOwnTemporaries(const QStringList& partCodes) {
    RemoveFrom(kSystemFolder.toString());
    RemoveFrom(QFileInfo(CorrectExampleIniPath()).path());
    for (const QString& part : partCodes) {
        if (IsPartFolderName(part))
            RemoveFrom(PartPath(part, {}).chopped(1));
    }
}

}  // namespace kd
