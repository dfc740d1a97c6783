/*
 * Forwards each desktop call to a temporary X11Desktop that lives until the end of its return
 * statement. Nothing is kept from one call to the next except the window ids that callers hold
 * themselves. A window found by one call may therefore be gone by the next, and callers have to
 * check the result of each step.
 */
#include "platform/desktop_windows.h"

#include "platform/linux/x11_desktop.h"

namespace kd {
namespace {

// A connection of its own for every call, as the window system may come and go between calls.
class LinuxDesktopWindows final : public DesktopWindows {
public:
    int RequestCloseOfWindowsTitled(const QString& title) override {
        return X11Desktop().RequestCloseOfWindowsTitled(title);
    }
    QRect WorkArea() const override { return X11Desktop().WorkArea(); }
    // The empty optional is passed through as it comes, so callers can still tell it from
    // kNoWindow.
    std::optional<WindowId> FindTitledWindowOfClass(const QString& windowClass) const override {
        return X11Desktop().FindTitledWindowOfClass(windowClass);
    }
    WindowId FindWindowOfClass(const QString& windowClass) const override {
        return X11Desktop().FindWindowOfClass(windowClass);
    }
    QString WindowClass(WindowId window) const override { return X11Desktop().WindowClass(window); }
    bool IsWindow(WindowId window) const override { return X11Desktop().IsWindow(window); }
    bool IsWindowVisible(WindowId window) const override {
        return X11Desktop().IsWindowVisible(window);
    }
    WindowId ForegroundWindow() const override { return X11Desktop().ForegroundWindow(); }
    bool BringToFront(WindowId window) override { return X11Desktop().BringToFront(window); }
    bool RestoreWindow(WindowId window) override { return X11Desktop().RestoreWindow(window); }
    bool MoveWindow(WindowId window, const QRect& outer) override {
        return X11Desktop().MoveWindow(window, outer);
    }
    QRect WindowRect(WindowId window) const override { return X11Desktop().WindowRect(window); }
};

}  // namespace

// The object is built on the first call and has no data members, so every caller can share it.
DesktopWindows& SystemDesktopWindows() {
    static LinuxDesktopWindows windows;
    return windows;
}

}  // namespace kd
