#include "support/office_suite_process.h"

#include <QFile>
#include <QStandardPaths>

namespace kd {
using namespace Qt::StringLiterals;

OfficeSuiteProcess::OfficeSuiteProcess() {
    // The kernel names a process after the file it runs: a copy of sleep under the suite's name.
    const QString program = dir_.filePath(u"soffice.bin"_s);
    if (!QFile::copy(QStandardPaths::findExecutable(u"sleep"_s), program))
        return;
    process_.start(program, {u"600"_s});
    process_.waitForStarted(10000);
}

OfficeSuiteProcess::~OfficeSuiteProcess() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(10000);
}

bool OfficeSuiteProcess::AnotherRuns() {
    QProcess search;
    search.start(u"pgrep"_s, {u"-x"_s, u"soffice.bin"_s});
    return search.waitForFinished(10000) && search.exitCode() == 0;
}

}  // namespace kd
