// Stand-ins of the office application for tests of open answer files: a process that holds a file
// open, and one the system names like the office suite (soffice.bin), whose lock files only count
// while it runs.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kd {

// A child process that keeps `path` open for reading until it is released or destroyed.
class FileHolder {
public:
    explicit FileHolder(const QString& path);
    ~FileHolder();
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    // True once the child has the file open.
    bool Holding() const { return holding_; }
    void Release();

private:
    QProcess process_;
    bool holding_ = false;
};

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
