/*
 * Starts programs detached and opens folders through xdg-open, behind one shared launcher object.
 */
#include "platform/program_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace kd {
namespace {

class LinuxProgramLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const QString& path, const QStringList& arguments) override {
        return QProcess::startDetached(path, arguments);
    }

    // The desktop's own choice of file manager, through the freedesktop.org opener.
    bool OpenFolder(const QString& path) override {
        // A file path stops here; xdg-open would otherwise open it in its own application.
        if (!QFileInfo(path).isDir())
            return false;
        // True means xdg-open was started, not that a folder window appeared.
        return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
    }
};

}  // namespace

QString ExecutableSuffix() {
    return QString();
}

ProgramLauncher& SystemProgramLauncher() {
    static LinuxProgramLauncher launcher;
    return launcher;
}

}  // namespace kd
