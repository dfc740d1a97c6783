/*
 * Starts, watches and ends a second process for the tests, and keeps the calling thread's messages
 * flowing during the longer waits. The PeerProcess constructor gives the peer the name of a new
 * event and waits until either that event is set or the process ends; WaitForExit uses the same
 * helper. The remaining functions make unique names and folders and read UTF-16 files back as
 * lines.
 */
#include "peer_process.h"

#include "platform/win32/shell_start.h"

#include <objbase.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace kd::win32::test {
namespace {

constexpr DWORD kStartLimitMs = 60'000;
constexpr DWORD kExitLimitMs = 30'000;
// The longest pause between two looks at a condition that no message announces, such as a file
// appearing.
constexpr DWORD kServeStepMs = 20;

void ServeQueuedMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Waits for one of the handles while the messages of the thread are served.
DWORD WaitServingMessages(const std::vector<HANDLE>& handles, DWORD limitMs) {
    // A fixed end, so that messages served in between do not prolong the wait.
    const ULONGLONG end = ::GetTickCount64() + limitMs;
    for (;;) {
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return WAIT_TIMEOUT;
        const DWORD woken =
            ::MsgWaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE,
                                        static_cast<DWORD>(end - now), QS_ALLINPUT);
        // An index below the number of handles names the handle that was signalled. With two
        // handles 0 and 1 are theirs, and 2 means that messages are waiting.
        if (woken < WAIT_OBJECT_0 + handles.size())
            return woken;
        ServeQueuedMessages();
    }
}

}  // namespace

PeerProcess::PeerProcess(const std::vector<std::wstring>& arguments) {
    const std::wstring readyName = UniqueName(L"kd-peer-ready-");
    // Manual reset and not set at first: once the peer sets it, it stays set.
    const HANDLE ready = ::CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
    std::vector<std::wstring> all{PeerPath().wstring()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    all.push_back(readyName);
    // Not const, because CreateProcessW may write into the command line it is given.
    std::wstring commandLine = CommandLineParameters(all);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &process_)) {
        // The event stands first, so only its index counts as ready; an early end of the process
        // or the time limit leaves ready_ false.
        ready_ = WaitServingMessages({ready, process_.hProcess}, kStartLimitMs) == WAIT_OBJECT_0;
    }
    ::CloseHandle(ready);
}

PeerProcess::~PeerProcess() {
    // The handles are still null when the process could not be started, and there is nothing to
    // close.
    if (!process_.hProcess)
        return;
    if (::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        Kill();
    ::CloseHandle(process_.hThread);
    ::CloseHandle(process_.hProcess);
}

bool PeerProcess::Running() const {
    return process_.hProcess && ::WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> PeerProcess::WaitForExit() {
    if (!process_.hProcess ||
        WaitServingMessages({process_.hProcess}, kExitLimitMs) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

// TerminateProcess returns without waiting for the end, so the wait gives the process time to be
// gone before the caller goes on.
void PeerProcess::Kill() {
    ::TerminateProcess(process_.hProcess, 9);
    ::WaitForSingleObject(process_.hProcess, kExitLimitMs);
}

bool ServeMessagesUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(limit.count());
    for (;;) {
        // Messages come first, as the condition may depend on what they deliver. It is tested at
        // least once, even with a limit of zero.
        ServeQueuedMessages();
        if (condition())
            return true;
        if (::GetTickCount64() >= end)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kServeStepMs, QS_ALLINPUT);
    }
}

std::wstring UniqueName(const std::wstring& prefix) {
    GUID guid{};
    ::CoCreateGuid(&guid);
    // A GUID in braces has 38 characters, 39 with the closing null.
    wchar_t text[40] = {};
    ::StringFromGUID2(guid, text, 40);
    return prefix + text;
}

std::filesystem::path PeerPath() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path() / L"win32_test_peer.exe";
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / UniqueName(L"kd-test-")) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw for a file it cannot delete, which a destructor
    // must not let out.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::wstring> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    // An odd last byte is dropped: 5 bytes give 2 characters.
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Text after the last "\n" is left out: "a\nb" gives only "a".
    for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace kd::win32::test
