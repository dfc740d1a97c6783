// The desktop's top-level windows, the program's own and other programs': finding, closing,
// placing and raising them, and the work area they share.
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// A top-level window of the window system; 0 stands for none.
using WindowId = quint64;
inline constexpr WindowId kNoWindow = 0;

class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;

    // Asks every top-level window whose title is exactly `title` to close, without waiting for
    // it, and returns how many were asked. Without a desktop display nothing happens.
    virtual int RequestCloseOfWindowsTitled(const QString& title) = 0;

    // The desktop minus the panels and bars that windows are to leave free, in the window
    // system's pixels; empty without a desktop display.
    virtual QRect WorkArea() const = 0;

    // The first top-level window of the class, from the top of the stacking order, that has a
    // title that is not empty; windows transient for another (dialogs) are passed over. kNoWindow
    // when there is none; nothing when the windows could not be listed.
    virtual std::optional<WindowId> FindTitledWindowOfClass(const QString& windowClass) const = 0;
    // Any window of the class.
    virtual WindowId FindWindowOfClass(const QString& windowClass) const = 0;
    // The window's class (the class name it was found by); empty when it cannot be read.
    virtual QString WindowClass(WindowId window) const = 0;
    virtual bool IsWindow(WindowId window) const = 0;
    virtual bool IsWindowVisible(WindowId window) const = 0;
    // The window that has the keyboard focus now.
    virtual WindowId ForegroundWindow() const = 0;

    // Raises the window above the others and gives it the focus.
    virtual bool BringToFront(WindowId window) = 0;
    // Shows a minimised window again at its former place.
    virtual bool RestoreWindow(WindowId window) = 0;
    // Places the window so that its frame, title bar included, covers exactly `outer`.
    virtual bool MoveWindow(WindowId window, const QRect& outer) = 0;
    // The rectangle its frame covers; empty when there is no such window.
    virtual QRect WindowRect(WindowId window) const = 0;
};

// The operating system's own.
DesktopWindows& SystemDesktopWindows();

// What the program uses: the system's unless a replacement is installed.
DesktopWindows& CurrentDesktopWindows();
// Installs a replacement (nullptr puts the system's back) and returns the one it replaced.
DesktopWindows* SetDesktopWindows(DesktopWindows* windows);

}  // namespace kd
