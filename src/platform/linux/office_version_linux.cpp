/*
 * Answers two questions about the installed office suite: its version, and whether its registry
 * layers contain the connection string built for the venue pipe name.
 */
#include "platform/office_version.h"

#include "platform/linux/office_installation.h"

#include <QDirIterator>
#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;

QString InstalledApplicationVersion(const QString&) {
    return InstalledOfficeVersion();
}

bool OfficeListensForAutomation() {
    const QByteArray connection = OfficeConnection(kVenueOfficePipeName.toString()).toUtf8();
    // Only the folder itself is searched, not its subfolders; a missing folder yields no layers,
    // so the answer is false.
    QDirIterator layers(OfficeInstallationFolder() + u"/share/registry"_s, {u"*.xcd"_s},
                        QDir::Files);
    while (layers.hasNext()) {
        QFile layer(layers.next());
        if (layer.open(QIODevice::ReadOnly) && layer.readAll().contains(connection))
            return true;
    }
    return false;
}

}  // namespace kd
