// Runs the real program copies of a test exam folder and follows what they leave on disk.
#pragma once

#include "fixtures/exam_folder_fixture.h"

#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace kd {

// The test build of the program, which plays scripts of candidate actions (tests/e2e/driver).
QString DrivenProgramFile();

// A demo exam folder whose program copies are that test build.
ExamFolderPlan DrivenExam(ExamFolderPlan plan = ExamFolderPlan());

class ProgramRun {
public:
    explicit ProgramRun(const TestExamFolder& exam);
    ~ProgramRun();  // kills every copy still running

    // Copies started from now on show their windows on the test's own screen (DISPLAY), where a
    // window manager stacks them, instead of offscreen.
    void ShowOnTheDesktop() { desktop_ = true; }
    // Copies started from now on show their message boxes for real; scripts answer them.
    void ShowMessageBoxes() { realBoxes_ = true; }
    // In copies started from now on, a practical part's test is sat the moment it starts.
    void SitPracticalTestsAtOnce() { practical_ = true; }

    // Starts the copy with this file name in the exam folder.
    QProcess& Start(const QString& copyName, const QStringList& arguments = {});

    // A CP932 log of the exam folder ("system/1/log.txt"), decoded.
    QString Log(const QString& relativePath) const;
    qsizetype LogLineCount(const QString& relativePath, const QString& text) const;
    // Every box the copies showed, one "title TAB text" line each.
    QStringList Messages() const;

    // The candidate's actions for the copy of that part (one step a line, fields split by TABs).
    void Script(const QString& part, const QStringList& steps) const;
    // "done" once the copy of that part has played its script, "failed: …" when it got stuck.
    QString ScriptResult(const QString& part) const;
    // Every progress line of that copy so far.
    QStringList ScriptLog(const QString& part) const;
    // Lets the scripts' "await name" steps go on.
    void Signal(const QString& name) const;
    // The windows a script's "windows FILE" step wrote down, by object name (native window ids),
    // once it has; empty when it did not in time.
    QMap<QString, quint64> Windows(const QString& fileName) const;

    // Polls until the condition holds; false after the time-out.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 30000);

private:
    const TestExamFolder& exam_;
    QTemporaryDir runtime_;
    bool desktop_ = false;
    bool realBoxes_ = false;
    bool practical_ = false;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

}  // namespace kd
