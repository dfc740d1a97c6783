// Reports about the windows of one class that other programs open, from the system's window
// events, received out of context: no library is loaded into those programs, the reports come from
// the message loop of the thread that started them.
#pragma once

#include "platform/win32/desktop_calls.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kd::win32 {

class WindowEventReceiver {
public:
    virtual ~WindowEventReceiver() = default;
    // A window of the class was created, shown or became the foreground window. eventNumber
    // differs from one report to the next.
    virtual void WindowCreatedOrActivated(HWND window, std::int64_t eventNumber) = 0;
    // A window of the class moved or changed its size (minimising is not a move).
    virtual void WindowMovedOrSized(HWND window) = 0;
    // A window of the class is being minimised.
    virtual void WindowMinimised(HWND window) = 0;
};

// Only main windows count (top-level, owned by no other window). Moves, sizes and minimising are
// reported only while they are switched on. Everything happens on the thread that starts it, whose
// message loop brings the reports; a receiver may run a nested loop, from which further reports
// arrive, and it may stop or destroy the watcher while it handles a report.
class WindowEventWatcher {
public:
    WindowEventWatcher() = default;
    ~WindowEventWatcher();
    WindowEventWatcher(const WindowEventWatcher&) = delete;
    WindowEventWatcher& operator=(const WindowEventWatcher&) = delete;

    // Reports the windows of `windowClass` (exact, case counts) to `receiver` from now on; starting
    // again replaces both.
    void Start(WindowEventReceiver* receiver, const std::wstring& windowClass);
    // No more reports of any kind.
    void Stop();
    // Switches the reports of moves, sizes and minimising on or off; the setting outlasts Stop.
    void ReportMovesAndSizes(bool on);

private:
    static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                 LONG child, DWORD thread, DWORD time);
    void Hook(std::vector<HWINEVENTHOOK>& hooks, std::initializer_list<DWORD> events);
    static void Unhook(std::vector<HWINEVENTHOOK>& hooks);
    void Handle(DWORD event, HWND window);
    bool Moved(HWND window);

    WindowEventReceiver* receiver_ = nullptr;
    std::wstring windowClass_;
    bool movesAndSizes_ = false;
    std::int64_t lastEventNumber_ = 0;
    std::vector<HWINEVENTHOOK> windowHooks_;
    std::vector<HWINEVENTHOOK> moveSizeHooks_;
    // The rectangle last reported per window; the system also reports changes that leave it as
    // it was.
    std::map<HWND, PixelRect> reportedRects_;
};

}  // namespace kd::win32
