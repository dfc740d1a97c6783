/*
 * Holds one replaceable pointer to the desktop implementation; while it is null, calls go to the
 * system's. The pointer is not owned, so a replacement must outlive its installation.
 */
#include "platform/desktop_windows.h"

#include <utility>

namespace kd {
namespace {

DesktopWindows*& Installed() {
    static DesktopWindows* windows = nullptr;
    return windows;
}

}  // namespace

DesktopWindows& CurrentDesktopWindows() {
    DesktopWindows* windows = Installed();
    return windows ? *windows : SystemDesktopWindows();
}

DesktopWindows* SetDesktopWindows(DesktopWindows* windows) {
    return std::exchange(Installed(), windows);
}

}  // namespace kd
