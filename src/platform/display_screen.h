// The display as the program's own windows see it: its pixels per inch, the screen and the part of
// it the windows may cover.
#pragma once

#include <QRect>

namespace kd {

class DisplayScreen {
public:
    virtual ~DisplayScreen() = default;

    // Logical pixels per inch across, the nearest whole number (halves to even); 96 without a
    // screen.
    virtual int LogicalDpi() const = 0;
    // The primary screen, and the part of it left free by panels and bars, in the coordinates
    // the program's windows are placed in; empty without a screen.
    virtual QRect ScreenGeometry() const = 0;
    virtual QRect WorkArea() const = 0;
};

// The primary screen as the window toolkit reports it.
DisplayScreen& SystemDisplayScreen();

// What the program uses: the system's unless a replacement is installed.
DisplayScreen& CurrentDisplayScreen();
// Installs a replacement (nullptr puts the system's back) and returns the one it replaced.
DisplayScreen* SetDisplayScreen(DisplayScreen* screen);

}  // namespace kd
