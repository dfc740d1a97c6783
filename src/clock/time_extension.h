// The proctor's extension sequence: consent, entry, and a confirmation when `add` changed.
#pragma once

#include <QString>

class QWidget;

namespace kd {

// Runs the three dialogs over owner (nullptr: owned by the application) for the part; true when
// `add` changed, so the caller recomputes its limit.
bool RunTimeExtension(QWidget* owner, const QString& buKbn);

struct TimeExtensionOutcome {
    bool Entered = false;  // the proctor confirmed both the consent and the entry
    bool Changed = false;  // `add` differs from before
};

// The same sequence, for callers that act on a completed entry even without a change.
TimeExtensionOutcome RunTimeExtensionSteps(QWidget* owner, const QString& buKbn);

}  // namespace kd
