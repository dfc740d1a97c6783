// What the window system shows, read from the X server of a desktop test: the stacking the window
// manager keeps, window states, the window at a point, pixels, shapes; and the pointer moved and
// clicked there as a candidate would.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

#include <vector>

namespace kd {

using XWindowId = unsigned long;

class X11Screen {
public:
    X11Screen();  // DISPLAY's server
    ~X11Screen();
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<XWindowId> Stacking() const;
    // True when both are managed and upper lies above lower.
    bool IsAbove(XWindowId upper, XWindowId lower) const;
    // Atom names of _NET_WM_STATE, such as "_NET_WM_STATE_ABOVE".
    std::vector<QString> States(XWindowId window) const;
    bool HasState(XWindowId window, const QString& state) const;
    // Where the window lies on the screen; empty when it is not there.
    QRect Geometry(XWindowId window) const;
    // The managed window whose pixels the point shows (without a window manager: the top-level
    // window); 0 when none.
    XWindowId WindowAt(QPoint point) const;
    QColor PixelAt(QPoint point) const;
    // The part of the window that exists on the screen (its bounding shape), from its top-left
    // corner; the whole window when it has no shape.
    QRegion Shape(XWindowId window) const;

    // The pointer as a candidate moves it: to a point of the screen, the left button down and up
    // where it is, or a click at a point.
    void MovePointer(QPoint point) const;
    void PressButton() const;
    void ReleaseButton() const;
    void Click(QPoint point) const;
    // Asks the window manager to activate (focus and raise) the window, as a pager would.
    void Activate(XWindowId window) const;
    // Ends the window manager of the test screen (openbox), leaving a bare screen; false when it
    // did not go.
    bool StopWindowManager() const;

private:
    struct Connection;
    Connection* connection_;
};

}  // namespace kd
