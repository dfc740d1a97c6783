// Top-level windows on an X11 desktop with an EWMH window manager: finding other programs' windows
// by class, their state, activating, placing, measuring and closing them, and the work area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace kd {

// Window ids are X window ids; 0 is no window. Windows that vanish during a call make it fail
// quietly: false, 0 or a null rectangle.
class X11Desktop {
public:
    // Connects to the display of $DISPLAY; without one every call fails.
    X11Desktop();
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // The topmost managed window whose WM_CLASS class is exactly `windowClass` and whose title is
    // not empty; dialogs (windows transient for another) are never it. 0 when there is none;
    // nothing when the window list cannot be read (no display, no window manager).
    std::optional<quint64> FindTitledWindowOfClass(const QString& windowClass);
    // Any managed window of that class, titled or not, dialogs too; 0 when there is none.
    quint64 FindWindowOfClass(const QString& windowClass);
    // The class half of the window's WM_CLASS; empty when it cannot be read.
    QString WindowClass(quint64 window);

    bool IsWindow(quint64 window);
    // Shown, or minimised (which hides it from the screen but not from the task list).
    bool IsWindowVisible(quint64 window);
    bool IsMinimized(quint64 window);
    // The window the window manager says is active; 0 when none is.
    quint64 ForegroundWindow();

    // The requests below are true when they went to a window that exists.
    // Raises and activates the window, restoring it when it is minimised.
    bool BringToFront(quint64 window);
    bool RestoreWindow(quint64 window);

    // Moves and sizes the window so that its frame ends at `outer` exactly. A maximised window is
    // first returned to normal (its frame differs); the move itself is asked for, not awaited.
    bool MoveWindow(quint64 window, const QRect& outer);
    // The window with its frame, in root coordinates; null when the window is gone.
    QRect WindowRect(quint64 window);
    // The desktop less panels and docks (_NET_WORKAREA), else the whole screen; null without a
    // display.
    QRect WorkArea();

    // Sends the close request of the close box to every top-level window titled exactly `title`
    // that takes it (managed windows, or the root's children without a window manager); returns
    // how many were asked.
    int RequestCloseOfWindowsTitled(const QString& title);

private:
    void RequestOuterRect(quint64 window, const QRect& outer, const QMargins& frame);
    void MoveMaximizedWindow(quint64 window, const QRect& outer);

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace kd
