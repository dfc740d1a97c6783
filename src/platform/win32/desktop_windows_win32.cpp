/*
 * Answers the portable DesktopWindows interface on Windows by translating at the border: Qt
 * strings become wide strings, window ids become handles and back, and pixel rectangles become
 * QRect. The work itself is done by the win32 helpers and the system calls. The class holds no
 * state, so the one instance that SystemDesktopWindows hands out can serve every caller.
 */
#include "platform/desktop_windows.h"

#include "platform/win32/desktop_calls.h"
#include "platform/win32/window_ids.h"

namespace kd {
namespace {

using win32::ToHandle;
using win32::ToWindowId;

// Width and height are passed, not the far edges: Left 10 with Width 100 gives a QRect whose
// right() is 109.
QRect ToQRect(const win32::PixelRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

class Win32DesktopWindows final : public DesktopWindows {
public:
    int RequestCloseOfWindowsTitled(const QString& title) override {
        return win32::RequestCloseOfWindowsTitled(title.toStdWString());
    }
    QRect WorkArea() const override { return ToQRect(win32::WorkArea()); }
    std::optional<WindowId> FindTitledWindowOfClass(const QString& windowClass) const override {
        const std::optional<HWND> window =
            win32::FindTitledWindowOfClass(windowClass.toStdWString());
        // No match stays an empty optional and is never turned into a window id.
        if (!window)
            return std::nullopt;
        return ToWindowId(*window);
    }
    WindowId FindWindowOfClass(const QString& windowClass) const override {
        return ToWindowId(win32::FindWindowOfClass(windowClass.toStdWString()));
    }
    QString WindowClass(WindowId window) const override {
        return QString::fromStdWString(win32::WindowClassName(ToHandle(window)));
    }
    // The leading :: picks the system's function; without it the name would find this member
    // first.
    bool IsWindow(WindowId window) const override { return ::IsWindow(ToHandle(window)); }
    bool IsWindowVisible(WindowId window) const override {
        return ::IsWindowVisible(ToHandle(window));
    }
    WindowId ForegroundWindow() const override { return ToWindowId(::GetForegroundWindow()); }
    bool BringToFront(WindowId window) override {
        return win32::BringWindowToFront(ToHandle(window));
    }
    bool RestoreWindow(WindowId window) override { return win32::RestoreWindow(ToHandle(window)); }
    bool MoveWindow(WindowId window, const QRect& outer) override {
        return win32::MoveWindowTo(
            ToHandle(window),
            win32::PixelRect{outer.x(), outer.y(), outer.width(), outer.height()});
    }
    QRect WindowRect(WindowId window) const override {
        const std::optional<win32::PixelRect> rect = win32::WindowRect(ToHandle(window));
        // When no rectangle can be had, the caller gets a null QRect, of width and height 0.
        return rect ? ToQRect(*rect) : QRect();
    }
};

}  // namespace

DesktopWindows& SystemDesktopWindows() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static Win32DesktopWindows windows;
    return windows;
}

}  // namespace kd
