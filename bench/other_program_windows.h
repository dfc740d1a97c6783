// Top-level windows of "another program" for the benchmarks: shown, moved and sized on an X
// connection of their own, as the office suite's windows are.
#pragma once

#include <QRect>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

class OtherProgramWindows {
public:
    OtherProgramWindows() : display_(XOpenDisplay(nullptr)) {}
    ~OtherProgramWindows() {
        if (display_)
            XCloseDisplay(display_);
    }
    OtherProgramWindows(const OtherProgramWindows&) = delete;
    OtherProgramWindows& operator=(const OtherProgramWindows&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // A titled window of the class at (100, 100), 800 × 600.
    Window Show(const std::string& windowClass, const std::string& title) {
        const Window window =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, 800, 600, 0, 0, 0);
        std::string name = "bench";
        std::string className = windowClass;
        XClassHint hint{name.data(), className.data()};
        XSetClassHint(display_, window, &hint);
        XStoreName(display_, window, title.c_str());
        XMapWindow(display_, window);
        XFlush(display_);
        return window;
    }
    // The window itself asks for it; the window manager carries it out.
    void MoveResize(Window window, const QRect& client) {
        XMoveResizeWindow(display_, window, client.x(), client.y(),
                          static_cast<unsigned>(client.width()),
                          static_cast<unsigned>(client.height()));
        XFlush(display_);
    }
    void Destroy(Window window) {
        XDestroyWindow(display_, window);
        XFlush(display_);
    }

private:
    Display* display_;
};
