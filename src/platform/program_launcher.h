// Starting other programs, opening folders in the desktop's file manager, and naming executables
// on this platform.
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// Suffix of executable files: empty on Linux, ".exe" on Windows.
QString ExecutableSuffix();

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts `path` with `arguments` as an independent process and does not wait for it; false
    // when it could not be started.
    virtual bool StartDetached(const QString& path, const QStringList& arguments) = 0;
    // Shows the folder in the desktop's file manager, without waiting; false when the folder is
    // missing or no file manager could be started.
    virtual bool OpenFolder(const QString& path) = 0;
};

// The operating system's own.
ProgramLauncher& SystemProgramLauncher();

// What the program uses: the system's unless a replacement is installed.
ProgramLauncher& CurrentProgramLauncher();
// Installs a replacement (nullptr puts the system's back) and returns the one it replaced.
ProgramLauncher* SetProgramLauncher(ProgramLauncher* launcher);

}  // namespace kd
