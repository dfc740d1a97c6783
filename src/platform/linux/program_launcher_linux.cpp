#include "platform/program_launcher.h"

#include <QProcess>

namespace kd {

QString ExecutableSuffix() {
    return QString();
}

bool StartDetachedProgram(const QString& path, const QStringList& arguments) {
    return QProcess::startDetached(path, arguments);
}

bool OpenFolderInShell(const QString& folder) {
    // The desktop's own choice of file manager.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

}  // namespace kd
