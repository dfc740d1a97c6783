// Window helpers shared by the screens.
#pragma once

class QWidget;

namespace kd {

// Raises the window holding `widget` above the others and makes it the active window.
void BringWindowToFront(QWidget* widget);

// Moves the window to the centre of the primary screen, halves to even.
void CenterWindowOnScreen(QWidget* window);

}  // namespace kd
