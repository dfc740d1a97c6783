// What goes into the answer package and into the backup, entry by entry, in the order of adding.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

struct ArchiveEntry {
    QString SourcePath;  // full path of the file
    QString Name;        // entry name in the archive, '/'-separated
    bool operator==(const ArchiveEntry&) const = default;
};

// Every file under folder, empty ones too, as full paths in the file system's order; hidden
// files are left out, hidden sub-folders are entered, symbolic links to folders are not.
QStringList ListFolderFiles(const QString& folder);

// system.ini, shiken.ini and log.txt of system/; then per part 1 … partCount the answer folder
// (practical parts, as 実技用/…), <part>/a.csv (knowledge parts), <part>/log.txt and
// <part>/cpu.txt. Only files that exist; one entry per name.
QList<ArchiveEntry> AnswerPackageContents(int partCount);

// Every file of system/ (as system/…) except the temporary backup itself and the program's stale
// temporary files, then every file of the answer folder (as 実技用/…).
QList<ArchiveEntry> BackupContents();

}  // namespace kd
