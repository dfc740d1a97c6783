// Steps at the edges of a part that other screens supply: the time-over notice and the exam's end.
#pragma once

#include <QString>

class QWidget;

namespace kd {

// Shown at start-up for a part whose time ran out; true when the program is to end.
bool ShowTimeOverNotice(QWidget* owner, const QString& buKbn);

// After the last part: the answer package, the backup in any case, the clean-up when both were
// written, the closing notice (with an empty file name when the package failed) and the closing
// of the exam folder's desktop windows. False when an archive could not be written (its message
// has been shown and the answers are kept). Answer-file creation uses SubmitAnswerFiles instead.
bool FinishExam(QWidget* owner);

}  // namespace kd
