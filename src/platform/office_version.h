// The version of the installed office application, read without starting it.
#pragma once

#include <QString>

namespace kd {

// The version text that the installed application of the automation identifier app ("APP" of the
// exam) reports as its version: on Linux that of the office suite, the same for all its
// applications (e.g. "7.4"); on Windows that of the registered application (e.g. "16.0"). Empty
// when none is installed or its version cannot be told.
QString InstalledApplicationVersion(const QString& app);

// Whether every start of the installed office application can be automated by the program: on
// Linux a layer of the suite's configuration (the venue's is one) makes it listen on the program's
// pipe; on Windows automation needs no configuration.
bool OfficeListensForAutomation();

}  // namespace kd
