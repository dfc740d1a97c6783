/*
 * Checks that ApplyClockDisplay puts a display's text on the label and its width and colour on the
 * fill, by drawing the fill and reading one pixel back.
 */
#include "clock/clock_display.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(ClockDisplayTest, LabelAndFillShowTheTick) {
    QWidget track;
    track.resize(129, 24);
    QLabel label;
    auto* fill = new QWidget(&track);
    // Starts with no width, so the widths checked below can only come from ApplyClockDisplay.
    fill->setGeometry(0, 0, 0, 24);

    struct Row {
        ClockDisplay display;
        QColor expected;
    };
    const Row rows[] = {
        {{u"12/50分"_s, 30, ClockColor::Green}, QColor(0x92, 0xD0, 0x50)},
        {{u"46/50分"_s, 118, ClockColor::Amber}, QColor(0xFF, 0xC0, 0x00)},
        {{u"53/50分"_s, 129, ClockColor::Orange}, QColor(0xFF, 0x66, 0x00)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.display.Label.toStdString());
        ApplyClockDisplay(row.display, &label, fill);
        EXPECT_EQ(label.text(), row.display.Label);
        EXPECT_EQ(fill->size(), QSize(row.display.FillWidth, 24));
        // Samples the centre of the fill: for width 30, the pixel at (15, 12).
        EXPECT_EQ(fill->grab().toImage().pixelColor(row.display.FillWidth / 2, 12), row.expected);
    }
}

}  // namespace
}  // namespace kd
