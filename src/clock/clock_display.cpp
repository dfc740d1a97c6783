#include "clock/clock_display.h"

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
    return QColor(0x92, 0xD0, 0x50);
}

void ApplyClockDisplay(const ClockDisplay& display, QLabel* label, QWidget* fill) {
    label->setText(display.Label);
    label->setAccessibleName(display.Label);
    fill->resize(display.FillWidth, fill->height());
    QPalette palette = fill->palette();
    palette.setColor(QPalette::Window, ClockFillRgb(display.Color));
    fill->setPalette(palette);
    fill->setAutoFillBackground(true);
}

}  // namespace kd
