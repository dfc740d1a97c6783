// A process the system names like the office suite's (soffice.bin), for tests of the rule that
// the suite's lock files only count while it runs.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace kd {

class OfficeSuiteProcess {
public:
    OfficeSuiteProcess();  // started, until destroyed
    ~OfficeSuiteProcess();
    OfficeSuiteProcess(const OfficeSuiteProcess&) = delete;
    OfficeSuiteProcess& operator=(const OfficeSuiteProcess&) = delete;

    bool Running() const { return process_.state() == QProcess::Running; }

    // Whether a process of that name runs already, such as a real suite of another test.
    static bool AnotherRuns();

private:
    QTemporaryDir dir_;
    QProcess process_;
};

}  // namespace kd
