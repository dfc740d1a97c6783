// Checks of labels that show texts of the exam package or of the candidate.
#pragma once

#include <QString>

class QLabel;

namespace kd {

// The label shows `typed` character for character: a text that looks like markup is laid out as
// plain text, on one line at least as wide as all of its characters, never as formatting.
void ExpectShownAsTyped(const QLabel* label, const QString& typed);

}  // namespace kd
