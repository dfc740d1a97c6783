/*
 * Finds, closes, raises and places top-level windows through direct system calls, keeping no state
 * between them. A handle can die between two calls, so failures come back as empty text, false, no
 * value or a zero rectangle. The titled search runs the class test and the title read inside an
 * enumeration callback, which hands its find back through a record on the caller's stack.
 */
#include "platform/win32/desktop_calls.h"

namespace kd::win32 {
namespace {

// Includes the terminating null, so at most 259 characters of a text are kept.
constexpr int kTextLength = 260;

// The search record of the enumeration: the class sought and the window found.
struct TEnumWindowsRec {
    const std::wstring& ChkName;
    HWND GetHwnd = nullptr;
};

BOOL CALLBACK TakeFirstTitledWindow(HWND window, LPARAM record) {
    auto& search = *reinterpret_cast<TEnumWindowsRec*>(record);
    if (!IsMainWindowOfClass(window, search.ChkName) || WindowTitle(window).empty())
        return TRUE;
    search.GetHwnd = window;
    // FALSE ends the enumeration, so a later match cannot overwrite this one.
    return FALSE;
}

PixelRect FromRect(const RECT& rect) {
    // Right and bottom lie just outside the rectangle: edges 0, 40, 1920, 1080 give top 40, width
    // 1920 and height 1040.
    return PixelRect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

std::wstring WindowClassName(HWND window) {
    wchar_t text[kTextLength] = {};
    return std::wstring(text, static_cast<std::size_t>(::GetClassNameW(window, text, kTextLength)));
}

std::wstring WindowTitle(HWND window) {
    wchar_t text[kTextLength] = {};
    return std::wstring(text,
                        static_cast<std::size_t>(::GetWindowTextW(window, text, kTextLength)));
}

bool IsMainWindowOfClass(HWND window, const std::wstring& windowClass) {
    // The parent of an owned dialog is the desktop too, so the owner needs its own test.
    return ::GetAncestor(window, GA_PARENT) == ::GetDesktopWindow() &&
           !::GetWindow(window, GW_OWNER) && WindowClassName(window) == windowClass;
}

std::optional<HWND> FindTitledWindowOfClass(const std::wstring& windowClass) {
    TEnumWindowsRec search{windowClass};
    // The enumeration also answers FALSE when the search stops it at the window found.
    if (!::EnumWindows(TakeFirstTitledWindow, reinterpret_cast<LPARAM>(&search)) && !search.GetHwnd)
        return std::nullopt;
    return search.GetHwnd;
}

HWND FindWindowOfClass(const std::wstring& windowClass) {
    return ::FindWindowW(windowClass.c_str(), nullptr);
}

int RequestCloseOfWindowsTitled(const std::wstring& title) {
    if (title.empty())
        return 0;
    int asked = 0;
    for (HWND window = ::FindWindowExW(nullptr, nullptr, nullptr, title.c_str()); window;
         window = ::FindWindowExW(nullptr, window, nullptr, title.c_str())) {
        if (::PostMessageW(window, WM_CLOSE, 0, 0))
            ++asked;
    }
    return asked;
}

bool BringWindowToFront(HWND window) {
    if (!::IsWindow(window))
        return false;
    const DWORD windowThread = ::GetWindowThreadProcessId(window, nullptr);
    // Read before the switch below; afterwards the foreground window could be the target itself
    // and the threads would always seem equal.
    const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
    ::SetForegroundWindow(window);
    if (windowThread == foregroundThread)
        return ::BringWindowToTop(window) != FALSE;
    ::AttachThreadInput(windowThread, foregroundThread, TRUE);
    // The result is held back so that the input queues are detached before returning.
    const bool raised = ::BringWindowToTop(window) != FALSE;
    ::AttachThreadInput(windowThread, foregroundThread, FALSE);
    return raised;
}

bool RestoreWindow(HWND window) {
    if (!::IsWindow(window))
        return false;
    ::ShowWindow(window, SW_RESTORE);
    // ShowWindow tells only whether the window was visible before, so its result is not used as
    // success.
    return true;
}

bool MoveWindowTo(HWND window, const PixelRect& outer) {
    return ::MoveWindow(window, outer.Left, outer.Top, outer.Width, outer.Height, TRUE) != FALSE;
}

std::optional<PixelRect> WindowRect(HWND window) {
    RECT rect{};
    if (!::GetWindowRect(window, &rect))
        return std::nullopt;
    return FromRect(rect);
}

PixelRect WorkArea() {
    RECT rect{};
    if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0))
        return PixelRect{};
    return FromRect(rect);
}

}  // namespace kd::win32
