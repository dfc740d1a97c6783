// The test windows a part opens at its start button, the page that follows a sample test and the
// answer-file confirmation before the package is written.
// They live in the folders of their own kind, which build on this one, so the program installs
// them at start-up; a kind that is not installed has no test window.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kd {

class StageActions;
class StagePage;

// How a part's test window ended.
enum class TestOutcome {
    // The test was sat and is over.
    Held,
    // The window refused the exam package and has said why; the program is to end.
    Refused,
    // There is no test window of that kind, or it could not be created: nothing was sat.
    NoWindow,
};

struct PartWindows {
    // Each runs its test window modally and returns when the test is over.
    std::function<TestOutcome(QWidget* owner, const QString& buKbn)> RunKnowledgeTest;
    std::function<TestOutcome(QWidget* owner, const QString& buKbn)> RunPracticalTest;
    // The sample-test result page (stage 50); nullptr when there is none to show.
    std::function<StagePage*(QWidget* owner, StageActions& actions, const QString& buKbn)>
        CreateSampleResultPage;
    // Answer-file creation (stage 60): the candidate confirms every part's answers; true to
    // write the answer package.
    std::function<bool(QWidget* owner)> ConfirmAnswerFiles;
};

void InstallPartWindows(const PartWindows& windows);
PartWindows InstalledPartWindows();

TestOutcome RunKnowledgeTest(QWidget* owner, const QString& buKbn);
TestOutcome RunPracticalTest(QWidget* owner, const QString& buKbn);
StagePage* CreateSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn);
// Without a confirmation installed the candidate stays on the examinee page.
bool ConfirmAnswerFiles(QWidget* owner);

}  // namespace kd
