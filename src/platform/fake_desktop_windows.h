// A desktop of made-up windows for tests: it answers from the windows a test lists and records
// every request that would change something.
#pragma once

#include "platform/desktop_windows.h"

#include <QList>
#include <QStringList>

namespace kd {

// Installs itself for its lifetime and then restores the desktop it replaced.
class FakeDesktopWindows final : public DesktopWindows {
public:
    struct Window {
        WindowId Id = kNoWindow;
        QString ClassName;
        QString Title;
        bool Transient = false;
        // A minimised window still counts as visible, as the window systems report it.
        bool Visible = true;
        bool Minimised = false;
        QRect Outer;
    };

    FakeDesktopWindows();
    ~FakeDesktopWindows() override;
    FakeDesktopWindows(const FakeDesktopWindows&) = delete;
    FakeDesktopWindows& operator=(const FakeDesktopWindows&) = delete;

    // Top of the stacking order first; BringToFront moves a window to the top.
    QList<Window> Windows;
    QRect WorkAreaRect{0, 0, 1920, 1040};
    WindowId Foreground = kNoWindow;
    // The window list cannot be read, as without a window manager.
    bool WindowListUnreadable = false;
    // In order: "close <title>", "front <id>", "restore <id>", "move <id> <x>,<y> <w>x<h>".
    QStringList Requests;

    int RequestCloseOfWindowsTitled(const QString& title) override;
    QRect WorkArea() const override { return WorkAreaRect; }
    std::optional<WindowId> FindTitledWindowOfClass(const QString& windowClass) const override;
    WindowId FindWindowOfClass(const QString& windowClass) const override;
    QString WindowClass(WindowId window) const override;
    bool IsWindow(WindowId window) const override;
    bool IsWindowVisible(WindowId window) const override;
    WindowId ForegroundWindow() const override { return Foreground; }
    bool BringToFront(WindowId window) override;
    bool RestoreWindow(WindowId window) override;
    bool MoveWindow(WindowId window, const QRect& outer) override;
    QRect WindowRect(WindowId window) const override;

private:
    qsizetype IndexOf(WindowId window) const;

    DesktopWindows* previous_;
};

}  // namespace kd
