#include "support/office_stand_ins.h"

#include <QFile>
#include <QStandardPaths>

namespace kd {
using namespace Qt::StringLiterals;

FileHolder::FileHolder(const QString& path) {
    // The shell opens the file on descriptor 3, says so and waits for its input to end.
    process_.start(u"sh"_s, {u"-c"_s, u"exec 3<\"$0\" && echo ready && read line"_s, path});
    if (!process_.waitForStarted())
        return;
    while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
    }
    holding_ = process_.readLine().trimmed() == "ready";
}

FileHolder::~FileHolder() {
    Release();
}

void FileHolder::Release() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    process_.waitForFinished(10000);
}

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
