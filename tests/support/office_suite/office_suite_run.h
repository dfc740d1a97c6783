// The real office suite for tests and benchmarks, started the way a candidate starts it: a process
// of its own with a start file. It gets a home folder of its own (a fresh user profile) and
// listens on a pipe of its own, so that runs never meet a suite of someone else.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kd {

// Keys typed as on the keyboard (xdotool's commands and arguments).
void TypeKeys(const QStringList& arguments);

class OfficeSuiteRun {
public:
    enum class Screen { Windows, Headless };

    explicit OfficeSuiteRun(const QString& file, Screen screen = Screen::Windows);
    // Ends the suite and every process it started.
    ~OfficeSuiteRun();
    OfficeSuiteRun(const OfficeSuiteRun&) = delete;
    OfficeSuiteRun& operator=(const OfficeSuiteRun&) = delete;

    QString PipeName() const { return pipeName_; }
    // Whether any of its documents has unsaved changes, asked over its pipe directly.
    bool AnyDocumentModified() const;
    // Brings the document window to the front and types a number into it, as the candidate
    // would, until the suite has unsaved changes; false after the time-out.
    bool TypeUntilModified(quint64 documentWindow, int milliseconds = 20000) const;
    // The suite's launcher ends when the suite does; false after the time-out.
    bool WaitForEnd(int milliseconds = 30000);

private:
    QTemporaryDir home_;
    QString pipeName_;
    QProcess process_;
};

}  // namespace kd
