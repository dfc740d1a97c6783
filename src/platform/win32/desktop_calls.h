// The desktop's top-level windows, the program's own and other programs': finding them by class or
// title, asking them to close, raising, restoring and placing them, and the work area they share.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kd::win32 {

// A rectangle in screen pixels, as MoveWindow takes it.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Texts of at most 260 characters; empty when the window is gone.
std::wstring WindowClassName(HWND window);
std::wstring WindowTitle(HWND window);

// A top-level window of exactly this class (case counts) that is nobody's dialog: it has no owner
// window.
bool IsMainWindowOfClass(HWND window, const std::wstring& windowClass);

// The first such window with a title that is not empty, in the system's order of top-level windows
// (top of the stacking order first); nullptr when there is none, nothing when the windows could not
// be listed.
std::optional<HWND> FindTitledWindowOfClass(const std::wstring& windowClass);
// Any window of the class, titled or not; nullptr when there is none.
HWND FindWindowOfClass(const std::wstring& windowClass);

// Posts WM_CLOSE, without waiting, to every top-level window titled `title` (the system compares
// titles regardless of letter case) and returns how many were asked; an empty title asks none.
int RequestCloseOfWindowsTitled(const std::wstring& title);

// Makes the window the foreground window and brings it to the top of the stacking order; when it
// belongs to another thread than the foreground window, with that thread's input attached for the
// raise. False when the window is gone or could not be raised.
bool BringWindowToFront(HWND window);
// Shows a minimised or maximised window again at its normal place; false when it is gone.
bool RestoreWindow(HWND window);
// Places the window's frame at `outer` and repaints it; false when it is gone.
bool MoveWindowTo(HWND window, const PixelRect& outer);
// The rectangle its frame covers; empty when it is gone.
std::optional<PixelRect> WindowRect(HWND window);

// The primary screen less the task bar and docked bars; empty when it cannot be read.
PixelRect WorkArea();

}  // namespace kd::win32
