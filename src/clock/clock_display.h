// Puts a tick's result on the clock label and the bar of a test window.
#pragma once

#include "clock/exam_clock.h"

#include <QColor>

class QLabel;
class QWidget;

namespace kd {

// Silver, the track the fill grows in.
inline const QColor kClockTrackColor(0xC0, 0xC0, 0xC0);

// #92D050, #FFC000, #FF6600.
QColor ClockFillRgb(ClockColor color);

// The label's text, the fill's width (its height stays) and its colour.
void ApplyClockDisplay(const ClockDisplay& display, QLabel* label, QWidget* fill);

}  // namespace kd
