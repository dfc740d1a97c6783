// What the tests share: the peer process, waiting on a condition while the thread's messages are
// served, unique names and temporary folders.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd::win32::test {

// The peer, started with `arguments` and the name of an event it sets when it is ready.
class PeerProcess {
public:
    explicit PeerProcess(const std::vector<std::wstring>& arguments);
    // Ends it unless it has ended.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // It reported ready (false: it ended before, or did not start).
    bool Ready() const { return ready_; }
    // It has started and not ended yet.
    bool Running() const;
    // Its exit code once it has ended; nothing when it is still running after the wait.
    std::optional<DWORD> WaitForExit();
    // Ends it at once, as a crash would: it releases nothing itself.
    void Kill();

private:
    PROCESS_INFORMATION process_{};
    bool ready_ = false;
};

// Serves the thread's messages (window events arrive through them) until `condition` holds; false
// when it still does not after `limit`.
bool ServeMessagesUntil(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(30));

// prefix + a new GUID.
std::wstring UniqueName(const std::wstring& prefix);

// The peer's executable, beside the test program.
std::filesystem::path PeerPath();

// A new empty folder under the temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The lines of a UTF-16 text file with line ends of one "\n"; empty when it cannot be read.
std::vector<std::wstring> ReadLines(const std::filesystem::path& file);

}  // namespace kd::win32::test
