/*
 * Holds one program-wide set of callbacks and forwards each request to the matching entry, with a
 * fixed fallback (NoWindow, nullptr or false) as long as that entry is empty.
 */
#include "flow/part_windows.h"

namespace kd {
namespace {

PartWindows& Installed() {
    static PartWindows windows;
    return windows;
}

TestOutcome Run(const std::function<TestOutcome(QWidget*, const QString&)>& window, QWidget* owner,
                const QString& buKbn) {
    return window ? window(owner, buKbn) : TestOutcome::NoWindow;
}

}  // namespace

void InstallPartWindows(const PartWindows& windows) {
    // Replaces the whole set: an entry left empty in the new one is no longer installed.
    Installed() = windows;
}

PartWindows InstalledPartWindows() {
    return Installed();
}

TestOutcome RunKnowledgeTest(QWidget* owner, const QString& buKbn) {
    return Run(Installed().RunKnowledgeTest, owner, buKbn);
}

TestOutcome RunPracticalTest(QWidget* owner, const QString& buKbn) {
    return Run(Installed().RunPracticalTest, owner, buKbn);
}

StagePage* CreateSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn) {
    return Installed().CreateSampleResultPage
               ? Installed().CreateSampleResultPage(owner, actions, buKbn)
               : nullptr;
}

bool ConfirmAnswerFiles(QWidget* owner) {
    // The entry is tested first because calling an empty std::function throws
    // std::bad_function_call.
    return Installed().ConfirmAnswerFiles && Installed().ConfirmAnswerFiles(owner);
}

}  // namespace kd
