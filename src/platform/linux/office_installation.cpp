/*
 * Describes the installed suite without running it: its folder, its pipe connection text and its
 * version. The version is found by streaming through the registry file while keeping a stack of
 * the open elements.
 */
#include "platform/linux/office_installation.h"

#include <QFile>
#include <QList>
#include <QXmlStreamReader>

namespace kd {
using namespace Qt::StringLiterals;

QString OfficeConnection(const QString& pipeName) {
    return u"pipe,name=%1;urp;StarOffice.ComponentContext"_s.arg(pipeName);
}

QString OfficeInstallationFolder() {
    return QStringLiteral(KD_LIBREOFFICE_ROOT);
}

QString InstalledOfficeVersion(const QString& installationFolder) {
    QFile file(installationFolder + u"/share/registry/main.xcd"_s);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The elements open around the reader's position, as "element:oor:name". The schema part
    // declares the same property with an empty value: only the data counts.
    const QList<QString> wanted = {u"component-data:Setup"_s, u"node:Product"_s,
                                   u"prop:ooSetupVersion"_s};
    QList<QString> names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                // Compares the three innermost open elements, so the outer ones do not matter. The
                // value element itself is not on the stack yet.
                if (xml.name() == u"value"_s && names.size() >= 3 && names.last(3) == wanted)
                    return xml.readElementText().trimmed();
                // An element node with oor:name="Product" becomes "node:Product"; one without that
                // attribute ends in a bare colon.
                names.append(xml.name().toString() + u':' +
                             xml.attributes().value(u"oor:name"_s).toString());
                break;
            case QXmlStreamReader::EndElement:
                if (!names.isEmpty())
                    names.removeLast();
                break;
            default:
                break;
        }
    }
    // Malformed XML also ends the loop and arrives here.
    return QString();
}

}  // namespace kd
