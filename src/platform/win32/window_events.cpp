#include "platform/win32/window_events.h"

namespace kd::win32 {
namespace {

// Which watcher each hook belongs to: the system calls one function for every hook.
std::map<HWINEVENTHOOK, WindowEventWatcher*>& Watchers() {
    static std::map<HWINEVENTHOOK, WindowEventWatcher*> watchers;
    return watchers;
}

}  // namespace

WindowEventWatcher::~WindowEventWatcher() {
    Stop();
}

void WindowEventWatcher::Start(WindowEventReceiver* receiver, const std::wstring& windowClass) {
    Stop();
    receiver_ = receiver;
    windowClass_ = windowClass;
    Hook(windowHooks_, {EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, EVENT_SYSTEM_FOREGROUND});
    if (movesAndSizes_)
        Hook(moveSizeHooks_, {EVENT_OBJECT_LOCATIONCHANGE, EVENT_SYSTEM_MINIMIZESTART});
}

void WindowEventWatcher::Stop() {
    Unhook(windowHooks_);
    Unhook(moveSizeHooks_);
    receiver_ = nullptr;
    reportedRects_.clear();
}

void WindowEventWatcher::ReportMovesAndSizes(bool on) {
    if (on == movesAndSizes_)
        return;
    movesAndSizes_ = on;
    reportedRects_.clear();
    if (!receiver_)
        return;
    if (on)
        Hook(moveSizeHooks_, {EVENT_OBJECT_LOCATIONCHANGE, EVENT_SYSTEM_MINIMIZESTART});
    else
        Unhook(moveSizeHooks_);
}

// One hook per event: a range would bring every event between them across from every program.
void WindowEventWatcher::Hook(std::vector<HWINEVENTHOOK>& hooks,
                              std::initializer_list<DWORD> events) {
    for (const DWORD event : events) {
        const HWINEVENTHOOK hook =
            ::SetWinEventHook(event, event, nullptr, OnEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
        if (!hook)
            continue;
        hooks.push_back(hook);
        Watchers()[hook] = this;
    }
}

void WindowEventWatcher::Unhook(std::vector<HWINEVENTHOOK>& hooks) {
    for (const HWINEVENTHOOK hook : hooks) {
        ::UnhookWinEvent(hook);
        Watchers().erase(hook);
    }
    hooks.clear();
}

// Events still queued for a hook that is gone find no watcher.
void CALLBACK WindowEventWatcher::OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                          LONG child, DWORD, DWORD) {
    if (!window || object != OBJID_WINDOW || child != CHILDID_SELF)
        return;
    const auto found = Watchers().find(hook);
    if (found != Watchers().end())
        found->second->Handle(event, window);
}

// The receiver is called last: it may destroy the watcher.
void WindowEventWatcher::Handle(DWORD event, HWND window) {
    if (!receiver_ || !IsMainWindowOfClass(window, windowClass_))
        return;
    switch (event) {
        case EVENT_OBJECT_CREATE:
        case EVENT_OBJECT_SHOW:
        case EVENT_SYSTEM_FOREGROUND:
            receiver_->WindowCreatedOrActivated(window, ++lastEventNumber_);
            return;
        case EVENT_OBJECT_LOCATIONCHANGE:
            if (Moved(window))
                receiver_->WindowMovedOrSized(window);
            return;
        case EVENT_SYSTEM_MINIMIZESTART:
            receiver_->WindowMinimised(window);
            return;
        default:
            return;
    }
}

// Minimising moves the window out of sight, which is no move of its own.
bool WindowEventWatcher::Moved(HWND window) {
    const std::optional<PixelRect> rect = WindowRect(window);
    if (!rect || ::IsIconic(window))
        return false;
    const auto [reported, first] = reportedRects_.try_emplace(window, *rect);
    if (first)
        return true;
    if (reported->second == *rect)
        return false;
    reported->second = *rect;
    return true;
}

}  // namespace kd::win32
