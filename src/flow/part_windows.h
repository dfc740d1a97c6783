// The test window each part opens at its start button, the page that follows a sample test and
// the answer-file confirmation before the package is written.
// They live in the folders of their own kind, which build on this one, so the program installs
// them at start-up; until then a part's test ends at once.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kd {

class StageActions;
class StagePage;

struct PartWindows {
    // Each runs its test window modally and returns when the test is over; false when the test
    // could not be held (its package was refused) and the program is to end.
    std::function<bool(QWidget* owner, const QString& buKbn)> RunKnowledgeTest;
    std::function<bool(QWidget* owner, const QString& buKbn)> RunPracticalTest;
    // The sample-test result page (stage 50); nullptr when there is none to show.
    std::function<StagePage*(QWidget* owner, StageActions& actions, const QString& buKbn)>
        CreateSampleResultPage;
    // Answer-file creation (stage 60): the candidate confirms every part's answers; true to
    // write the answer package.
    std::function<bool(QWidget* owner)> ConfirmAnswerFiles;
};

void InstallPartWindows(const PartWindows& windows);

bool RunKnowledgeTest(QWidget* owner, const QString& buKbn);
bool RunPracticalTest(QWidget* owner, const QString& buKbn);
StagePage* CreateSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn);
// Without a confirmation installed the candidate stays on the examinee page.
bool ConfirmAnswerFiles(QWidget* owner);

}  // namespace kd
