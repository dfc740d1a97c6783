#include "flow/part_windows.h"

namespace kd {
namespace {

PartWindows& Installed() {
    static PartWindows windows;
    return windows;
}

}  // namespace

void InstallPartWindows(const PartWindows& windows) {
    Installed() = windows;
}

bool RunKnowledgeTest(QWidget* owner, const QString& buKbn) {
    return !Installed().RunKnowledgeTest || Installed().RunKnowledgeTest(owner, buKbn);
}

bool RunPracticalTest(QWidget* owner, const QString& buKbn) {
    return !Installed().RunPracticalTest || Installed().RunPracticalTest(owner, buKbn);
}

StagePage* CreateSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn) {
    return Installed().CreateSampleResultPage
               ? Installed().CreateSampleResultPage(owner, actions, buKbn)
               : nullptr;
}

bool ConfirmAnswerFiles(QWidget* owner) {
    return Installed().ConfirmAnswerFiles && Installed().ConfirmAnswerFiles(owner);
}

}  // namespace kd
