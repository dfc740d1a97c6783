// The real office suite for tests and benchmarks, started the way a candidate starts it: a process
// of its own with a start file. It gets a home folder of its own (a fresh user profile) and
// listens on a pipe of its own, so that runs never meet a suite of someone else.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kd {

class OfficeSuiteRun {
public:
    enum class Screen { Windows, Headless };

    explicit OfficeSuiteRun(const QString& file, Screen screen = Screen::Windows);
    // Ends the suite and every process it started.
    ~OfficeSuiteRun();
    OfficeSuiteRun(const OfficeSuiteRun&) = delete;
    OfficeSuiteRun& operator=(const OfficeSuiteRun&) = delete;

    QString PipeName() const { return pipeName_; }
    // The suite's launcher ends when the suite does; false after the time-out.
    bool WaitForEnd(int milliseconds = 30000);

private:
    QTemporaryDir home_;
    QString pipeName_;
    QProcess process_;
};

}  // namespace kd
