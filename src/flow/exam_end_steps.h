// The step at the start of a part that another screen supplies: the time-over notice.
#pragma once

#include <QString>

class QWidget;

namespace kd {

// Shown at start-up for a part whose time ran out; true when the program is to end.
bool ShowTimeOverNotice(QWidget* owner, const QString& buKbn);

}  // namespace kd
