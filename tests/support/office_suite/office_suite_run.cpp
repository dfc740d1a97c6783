/*
 * Starts the office suite on one file with a home folder and a pipe name of its own, and kills its
 * whole process group at the end. The constructor does not wait for the suite to be up. The pipe
 * name goes into the --accept argument, and AnyDocumentModified later connects through the same
 * name.
 */
#include "office_suite/office_suite_run.h"

#include "platform/linux/office_installation.h"

#include <QUuid>

#include <signal.h>
#include <unistd.h>

namespace kd {
using namespace Qt::StringLiterals;

OfficeSuiteRun::OfficeSuiteRun(const QString& file, Screen screen)
    : pipeName_(u"kdtest_"_s + QUuid::createUuid().toString(QUuid::Id128)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home_.path());
    if (screen == Screen::Headless) {
        environment.remove(u"DISPLAY"_s);
    } else {
        // The suite's plain X11 backend, whatever else is installed.
        environment.insert(u"SAL_USE_VCLPLUGIN"_s, u"gen"_s);
    }
    process_.setProcessEnvironment(environment);
    // A group of its own: the launcher starts the suite's program as a child.
    process_.setChildProcessModifier([] { setpgid(0, 0); });
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments = {screen == Screen::Headless ? u"--headless"_s : u"--calc"_s,
                             u"--norestore"_s, u"--accept="_s + OfficeConnection(pipeName_), file};
    process_.start(OfficeInstallationFolder() + u"/program/soffice"_s, arguments);
}

OfficeSuiteRun::~OfficeSuiteRun() {
    // The child leads a group numbered like its own process id, so the negative id reaches the
    // launcher and its children alike. The check matters: the id is 0 when nothing runs, and kill
    // with 0 would signal the test's own group.
    if (process_.processId() > 0)
        kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
    process_.waitForFinished();
}

bool OfficeSuiteRun::WaitForEnd(int milliseconds) {
    return process_.waitForFinished(milliseconds);
}

}  // namespace kd
