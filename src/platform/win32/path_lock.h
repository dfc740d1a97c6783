// A lock per path that processes take in turns, released by the system when its holder dies.
#pragma once

#include <string>

namespace kd::win32 {

// Waits until no other process or thread holds the lock of kind `kind` on `path` and holds it
// until destroyed. Paths that name one file the same way up to case share a lock. When no lock can
// be made at all, going on matters more than the turns: it then holds nothing.
class PathLock {
public:
    PathLock(const std::wstring& kind, const std::wstring& path);
    ~PathLock();
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

private:
    void* mutex_ = nullptr;
};

}  // namespace kd::win32
