// The temporary files that the program's own writes leave behind when a crash interrupts them:
// "<file>.XXXXXX" beside an INI file or a.csv that is replaced atomically, and the archive
// writer's partial "system/temp.zip.XXXXXX" and "system/bk_temp.zip.XXXXXX".
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// Whether relativePath (to the program folder, '/'-separated) names such a temporary file: the
// name of a file the program replaces in that folder, a dot and six letters or digits.
bool IsOwnTemporaryFile(const QString& relativePath);

// Removes the temporary files of system/, system/CorrectExample/ and system/<part>/ of every part
// given. Only plain files are removed; one that cannot be removed stays.
void RemoveOwnTemporaries(const QStringList& partCodes);

}  // namespace kd
