/*
 * Paints a computed clock state onto the label and the bar of a test window.
 */
#include "clock/clock_display.h"

#include "controls/widget_helpers.h"

#include <QLabel>

namespace kd {

QColor ClockFillRgb(ClockColor color) {
    switch (color) {
        case ClockColor::Green:
            return QColor(0x92, 0xD0, 0x50);
        case ClockColor::Amber:
            return QColor(0xFF, 0xC0, 0x00);
        case ClockColor::Orange:
            return QColor(0xFF, 0x66, 0x00);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then gets the
    // green.
    return QColor(0x92, 0xD0, 0x50);
}

void ApplyClockDisplay(const ClockDisplay& display, QLabel* label, QWidget* fill) {
    SetLabelText(label, display.Label);
    fill->resize(display.FillWidth, fill->height());
    FillBackground(fill, ClockFillRgb(display.Color));
}

}  // namespace kd
