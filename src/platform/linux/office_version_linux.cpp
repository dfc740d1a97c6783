#include "platform/office_version.h"

#include "platform/linux/office_installation.h"

namespace kd {

QString InstalledApplicationVersion(const QString&) {
    return InstalledOfficeVersion();
}

}  // namespace kd
