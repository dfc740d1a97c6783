/*
 * Starts programs detached, so they outlive this process; executables have no suffix here.
 */
#include "platform/process_launcher.h"

#include <QProcess>

namespace kd {

QString ExecutableSuffix() { return QString(); }

bool StartDetachedProgram(const QString& path, const QStringList& arguments) {
    return QProcess::startDetached(path, arguments);
}

}  // namespace kd
