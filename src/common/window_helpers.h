// Window helpers shared by the screens: raising and centring windows, and the colours of a
// widget.
#pragma once

class QColor;
class QWidget;

namespace kd {

// Raises the window holding `widget` above the others and makes it the active window.
void BringWindowToFront(QWidget* widget);

// Moves the window to the centre of the primary screen, halves to even.
void CenterWindowOnScreen(QWidget* window);

// The widget's background filled with colour.
void FillBackground(QWidget* widget, const QColor& color);
// The colour of a label's text.
void SetTextColor(QWidget* widget, const QColor& color);

}  // namespace kd
