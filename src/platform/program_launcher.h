// Starting other programs and naming executables on this platform.
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// Suffix of executable files: empty on Linux, ".exe" on Windows.
QString ExecutableSuffix();

// Starts `path` with `arguments` as an independent process and does not wait for it.
bool StartDetachedProgram(const QString& path, const QStringList& arguments);

// Shows the folder in the desktop's file manager and does not wait; false when that could not be
// started.
bool OpenFolderInShell(const QString& folder);

}  // namespace kd
