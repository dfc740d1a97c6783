// The tests' second process: holds a lock or a file, shows windows, serves an automation object
// answering like an office application, or writes down its arguments.
#include "peer_automation.h"
#include "peer_commands.h"
#include "platform/win32/process_lock.h"
#include "platform/win32/shared_files.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace kd::win32::test {
namespace {

// The starter of this process creates the event and waits for it. If no event of that name can be
// opened, nothing is signalled and the peer simply goes on.
void SignalReady(const std::wstring& eventName) {
    const HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName.c_str());
    if (ready) {
        ::SetEvent(ready);
        ::CloseHandle(ready);
    }
}

int RunMessageLoop() {
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so the comparison with 0 ends the loop
    // on both.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}

void Raise(DWORD event, HWND window) {
    ::NotifyWinEvent(event, window, OBJID_WINDOW, CHILDID_SELF);
}

// Set only once its window has been created, so it is still null during the messages of creation.
// Destroying this window ends the process; the others can go without that.
HWND mainWindow = nullptr;

LRESULT CALLBACK PeerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The position comes in wParam and the size in lParam, 16 bits each. The casts to short
        // keep positions left of or above the primary screen: 65526 becomes -10.
        case kPeerMove:
            ::MoveWindow(window, static_cast<short>(LOWORD(wParam)),
                         static_cast<short>(HIWORD(wParam)), LOWORD(lParam), HIWORD(lParam), TRUE);
            // Raised after the move, so a listener that asks for the rectangle gets the new one.
            Raise(EVENT_OBJECT_LOCATIONCHANGE, window);
            return 0;
        case kPeerMinimise:
            ::ShowWindow(window, SW_MINIMIZE);
            Raise(EVENT_OBJECT_LOCATIONCHANGE, window);
            Raise(EVENT_SYSTEM_MINIMIZESTART, window);
            return 0;
        case kPeerActivate:
            ::SetForegroundWindow(window);
            // Raised whether or not the system let the window come to the front.
            Raise(EVENT_SYSTEM_FOREGROUND, window);
            return 0;
        case WM_DESTROY:
            if (window == mainWindow)
                ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND ShowPeerWindow(const std::wstring& windowClass, const std::wstring& title, HWND owner,
                    int left) {
    // Registering the same class again fails, and the result is not looked at: later windows of
    // the class use the first registration.
    WNDCLASSW description{};
    description.lpfnWndProc = PeerWindowProc;
    description.hInstance = ::GetModuleHandleW(nullptr);
    description.lpszClassName = windowClass.c_str();
    ::RegisterClassW(&description);
    // The callers pass left edges 360 apart and the windows are 320 wide, so they stand side by
    // side without covering each other.
    return ::CreateWindowExW(0, windowClass.c_str(), title.c_str(),
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 40, 320, 200, owner, nullptr,
                             description.hInstance, nullptr);
}

// Stacked bottom to top: the titled main window, an untitled one, a titled dialog it owns.
int ShowWindowSet(const std::wstring& windowClass, const std::wstring& title,
                  const std::wstring& ready) {
    mainWindow = ShowPeerWindow(windowClass, title, nullptr, 40);
    const HWND untitled = ShowPeerWindow(windowClass, L"", nullptr, 400);
    ShowPeerWindow(windowClass, L"dialog", untitled, 760);
    // Only now do all three windows exist, so a test that waited for the event finds the complete
    // set.
    SignalReady(ready);
    return RunMessageLoop();
}

// A window of another class first, so that a report about it would come before the one about
// the window of the class.
int ShowClassWindow(const std::wstring& windowClass, const std::wstring& title,
                    const std::wstring& ready) {
    ShowPeerWindow(windowClass + L".other", title, nullptr, 40);
    // The second window is the main one, so closing the first does not end the process.
    mainWindow = ShowPeerWindow(windowClass, title, nullptr, 400);
    SignalReady(ready);
    return RunMessageLoop();
}

// A refused lock ends the process at once with its own exit code and without the ready signal. A
// lock that was acquired is held until the process is killed, as the sleep never ends.
int HoldLock(const std::wstring& name, const std::wstring& ready) {
    if (!AcquireProcessLock(name))
        return static_cast<int>(kPeerLockRefused);
    SignalReady(ready);
    ::Sleep(INFINITE);
    return 0;
}

// Any other name, such as none, gives 0, which shares nothing.
DWORD ShareMode(const std::wstring& name) {
    if (name == L"read")
        return FILE_SHARE_READ;
    if (name == L"all")
        return FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    return 0;
}

// The handle is never closed here: killing the process is what releases the file. Ready is
// signalled only after the open succeeded, so a test that saw it can count on the file being held.
int HoldFile(const std::wstring& path, const std::wstring& share, const std::wstring& ready) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareMode(share),
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    SignalReady(ready);
    ::Sleep(INFINITE);
    return 0;
}

// The labels are ASCII.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// A replace that meets a reader's open handle is refused and tried again, as the INI layer tries
// again.
bool UpdateTryingAgain(const std::wstring& path,
                       const std::function<std::string(const std::string&)>& change) {
    // Every error counts as a refusal, so a lasting one ends after kPeerUpdateAttempts tries with
    // a pause of a millisecond between them. The change is passed anew to each try and so must
    // give a right result when run again.
    for (int refused = 0; UpdateWholeFile(path, change) != 0;) {
        if (++refused == kPeerUpdateAttempts)
            return false;
        ::Sleep(1);
    }
    return true;
}

// Each update adds one line, so that a lost update shows as a missing line.
int UpdateLines(const std::wstring& path, int count, const std::wstring& label,
                const std::wstring& ready) {
    // Signalled before the first update, so the starter goes on while the updates are still
    // running.
    SignalReady(ready);
    for (int i = 0; i < count; ++i) {
        // With the label a and a count of 2 the lines are "a 0" and "a 1", so each line tells who
        // wrote it and in which round.
        const std::string line = Narrow(label) + " " + std::to_string(i) + "\n";
        // The line is added to the content handed in by the update, not to a copy kept here, so
        // lines written by others in between are kept.
        if (!UpdateTryingAgain(path, [&](const std::string& content) { return content + line; }))
            return 4;
    }
    return 0;
}

// Unlike the updates, an append is not tried again: the first failure ends the process with 4. The
// header is passed every time, whether or not the file already has one.
int AppendLines(const std::wstring& path, int count, const std::wstring& label,
                const std::wstring& ready) {
    SignalReady(ready);
    for (int i = 0; i < count; ++i) {
        const std::string line = Narrow(label) + " " + std::to_string(i) + "\r\n";
        if (!AppendWholeLines(path, kPeerLogHeader, line))
            return 4;
    }
    return 0;
}

// Replaces the whole file with one letter after the other, each filling it.
int RewriteFile(const std::wstring& path, int count, const std::wstring& ready) {
    SignalReady(ready);
    for (int i = 0; i < count; ++i) {
        // Round 0 writes B, round 1 writes A and so on. A reader that finds both letters or
        // another length has seen a replace half done.
        const std::string whole(kPeerRewriteSize, i % 2 ? 'A' : 'B');
        if (!UpdateTryingAgain(path, [&](const std::string&) { return whole; }))
            return 4;
    }
    return 0;
}

// Written to a temporary name and renamed, so that the file appears complete.
int RecordArguments(const std::wstring& file, const std::vector<std::wstring>& arguments) {
    std::wstring text;
    // Starts at 1 to leave out the program's own name. The text is written as UTF-16 without a
    // byte order mark, one argument to a line.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        text += arguments[i] + L'\n';
    const std::wstring temporary = file + L".part";
    // CREATE_ALWAYS overwrites a part file left by an earlier run.
    const HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written,
                nullptr);
    ::CloseHandle(handle);
    // The handle is closed by now, as its lack of sharing would block the rename. MoveFileW does
    // not replace, so a record that already exists gives 2.
    return ::MoveFileW(temporary.c_str(), file.c_str()) ? 0 : 2;
}

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    // The wide command line is split here because main would get its arguments in the narrow code
    // page. The list is a single block, freed with one call once the strings are copied.
    wchar_t** list = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> arguments(list, list + count);
    ::LocalFree(list);
    return arguments;
}

int Run(const std::vector<std::wstring>& arguments) {
    // Looked at before the mode, so that with this variable set even arguments that spell a mode
    // are only recorded.
    if (const wchar_t* file = _wgetenv(kRecordArgumentsVariable))
        return RecordArguments(file, arguments);
    const std::wstring mode = arguments.size() > 1 ? arguments[1] : std::wstring();
    // A missing argument reads as empty, so a mode can be started without a ready event.
    const auto argument = [&](std::size_t i) {
        return i < arguments.size() ? arguments[i] : std::wstring();
    };
    if (mode == L"lock")
        return HoldLock(argument(2), argument(3));
    if (mode == L"hold")
        return HoldFile(argument(2), argument(3), argument(4));
    if (mode == L"update")
        return UpdateLines(argument(2), std::stoi(argument(3)), argument(4), argument(5));
    if (mode == L"append")
        return AppendLines(argument(2), std::stoi(argument(3)), argument(4), argument(5));
    if (mode == L"rewrite")
        return RewriteFile(argument(2), std::stoi(argument(3)), argument(4));
    if (mode == L"windows")
        return ShowWindowSet(argument(2), argument(3), argument(4));
    if (mode == L"window")
        return ShowClassWindow(argument(2), argument(3), argument(4));
    if (mode == L"automation") {
        PeerApplicationSettings settings;
        settings.ClassId = argument(2);
        settings.Kind = argument(3);
        settings.Version = argument(4);
        settings.LogPath = argument(5);
        settings.Busy = argument(6) == L"busy";
        // Passed as a callback because this call lasts as long as the serving does; its result
        // becomes the exit code.
        return ServeApplication(settings, [&] { SignalReady(argument(7)); });
    }
    // An unknown or missing mode gives 1, apart from the 2 of a failed file call and the 4 of a
    // failed update.
    return 1;
}

}  // namespace
}  // namespace kd::win32::test

int main() {
    return kd::win32::test::Run(kd::win32::test::CommandLineArguments());
}
