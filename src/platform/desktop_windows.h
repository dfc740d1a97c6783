// Top-level windows of other programs on the desktop.
#pragma once

#include <QString>

namespace kd {

// Asks every top-level window whose title is exactly `title` to close, without waiting for it, and
// returns how many were asked. Without a desktop display nothing happens.
int RequestCloseOfWindowsTitled(const QString& title);

}  // namespace kd
