// Moving a finished archive from the exam folder to its final name beside it, so that nobody ever
// finds a part of it under that name.
#pragma once

#include <QString>

namespace kd {

// While an archive is written or moved it exists only under a temporary name: the path it will
// have, a dot and six characters of 0-9 and a-z. The archive library names the file it writes so
// (system/temp.zip.k3x09q before system/temp.zip), and so does the move below
// (…提出用答案(1).kdz.0q7zfa before …提出用答案(1).kdz). This gives one such name at random.
QString TemporaryPathFor(const QString& finalPath);

// Moves source to target, which must not exist yet, after syncing source to the disk. Across file
// systems source is copied to a temporary name in target's folder, synced, read back from the disk
// and compared, renamed to target, and only then removed. Throws ArchiveError; source then stays
// and nothing is left under target.
void MoveArchiveIntoPlace(const QString& source, const QString& target);

}  // namespace kd
