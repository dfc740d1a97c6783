// Window helpers shared by the screens.
#pragma once

class QWidget;

namespace kd {

// Raises the window holding `widget` above the others and makes it the active window.
void BringWindowToFront(QWidget* widget);

}  // namespace kd
