// Starting other programs and naming executables on this platform.
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// Suffix of executable files: empty on Linux, ".exe" on Windows.
QString ExecutableSuffix();

// Starts `path` with `arguments` as an independent process and does not wait for it.
bool StartDetachedProgram(const QString& path, const QStringList& arguments);

}  // namespace kd
