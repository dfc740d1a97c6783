// The peer's automation object: an application of one office kind with a few documents, which
// answers the members the binding calls and writes every call that changes something into a log.
#pragma once

#include <functional>
#include <string>

namespace kd::win32::test {

struct PeerApplicationSettings {
    std::wstring ClassId;  // "{...}", under which it registers as running
    std::wstring Kind;     // "Excel", "Word", "PowerPoint" or "Access"
    std::wstring Version;
    std::wstring LogPath;  // one line per call, UTF-16, such as "Book2.Close(False)" or "Quit(2)"
    bool Busy = false;     // the active document cannot be read, as while a dialog is open
};

// Registers the application, calls `ready`, and serves calls until Quit has been called and the
// application let go of; the exit code.
int ServeApplication(const PeerApplicationSettings& settings, const std::function<void()>& ready);

}  // namespace kd::win32::test
