// Where the parts of a test window's header go: the title on the title bar, the notes button at
// the left of the white band below it, and the clock bar, the clock label and the end button at
// its right.
#pragma once

#include <QRect>
#include <QSize>

namespace kd {

// Pixel sizes; NotesButton is empty when the window has no notes button.
struct TestHeaderSizes {
    QSize Strip;
    int TitleBarHeight = 0;
    int Margin = 0;   // left and right in both bars
    int Padding = 0;  // above and below the band's row
    int Spacing = 0;  // between the parts of the row
    QSize Title;
    QSize NotesButton;
    QSize Track;
    int ClockLabelWidth = 0;
    QSize EndButton;
};

// TitleBar and Band within the strip; Title within the title bar; the rest within the band. The
// clock label takes the row's height, the other parts are centred on it.
struct TestHeaderGeometry {
    QRect TitleBar;
    QRect Title;
    QRect Band;
    QRect NotesButton;
    QRect Track;
    QRect ClockLabel;
    QRect EndButton;
    friend bool operator==(const TestHeaderGeometry&, const TestHeaderGeometry&) = default;
};

TestHeaderGeometry LayOutTestHeader(const TestHeaderSizes& sizes);

}  // namespace kd
