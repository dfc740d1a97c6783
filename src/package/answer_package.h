// Writing the answer package and the backup beside the exam folder, removing the answers
// afterwards and closing the desktop's folder windows of the exam folder.
#pragma once

#include "package/answer_package_names.h"

#include <QString>
#include <QStringList>

namespace kd {

struct ArchiveOutcome {
    bool Success = false;
    QString Path;       // the written archive
    QString ErrorText;  // why it failed
};

// The folder that holds the program folder, ending in '/'.
QString ParentFolderPath();

// The pieces of the package name over parts 1 … partCount.
AnswerPackageNameParts ReadAnswerPackageNameParts(int partCount);

// Writes system/temp.zip (extending one left behind), reads it back with the password and moves it
// to the first free package name in the parent folder.
ArchiveOutcome WriteAnswerPackage();

// Writes system/bk_temp.zip afresh with the whole exam folder, reads it back and moves it to the
// first free backup name in the parent folder.
ArchiveOutcome WriteBackupArchive();

// Removes the program's stale temporary files; then deletes the answer folder and the knowledge
// answer sheets, except in a sample edition. Stops silently at the first file or folder that
// cannot be deleted.
void CleanUpAnswers();

// The folder's own name and its full path, the titles of desktop windows that show it.
QStringList FolderWindowTitles(const QString& programFolder);

// Asks the desktop's windows that show the program folder to close, without waiting.
void CloseFolderWindows();

}  // namespace kd
