// What the installed office suite says about itself in its configuration files, read without
// starting it.
#pragma once

#include <QString>
#include <QStringView>

namespace kd {

// Name of the user's pipe that the venue's office configuration makes every start of the suite
// listen on.
inline constexpr QStringView kVenueOfficePipeName = u"kdexam_office";

// The suite's connection description of a named pipe of the user:
// "pipe,name=<pipeName>;urp;StarOffice.ComponentContext".
QString OfficeConnection(const QString& pipeName);

// The suite's installation folder this program was built for ("/usr/lib/libreoffice").
QString OfficeInstallationFolder();

// The version text the running suite reports (the product's "ooSetupVersion", e.g. "7.4"), from
// share/registry/main.xcd of the installation; empty when it cannot be read.
QString InstalledOfficeVersion(const QString& installationFolder = OfficeInstallationFolder());

}  // namespace kd
