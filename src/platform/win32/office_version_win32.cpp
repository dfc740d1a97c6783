/*
 * Takes an application's version from its registry entry; automation listening is answered with a
 * constant.
 */
#include "platform/office_version.h"

#include "platform/win32/registered_version.h"

namespace kd {

QString InstalledApplicationVersion(const QString& app) {
    return QString::fromStdWString(win32::RegisteredApplicationVersion(app.toStdWString()));
}

bool OfficeListensForAutomation() {
    return true;
}

}  // namespace kd
