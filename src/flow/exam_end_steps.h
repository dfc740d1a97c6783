// Steps at the edges of a part that other screens supply: the time-over notice and the exam's end.
#pragma once

#include <QString>

class QWidget;

namespace kd {

// Shown at start-up for a part whose time ran out; true when the program is to end.
bool ShowTimeOverNotice(QWidget* owner, const QString& buKbn);

// After the last part: the answer package, the backup and the closing notice.
void FinishExam(QWidget* owner);

}  // namespace kd
