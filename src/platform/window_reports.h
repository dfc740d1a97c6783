// Reports about the office application's windows, which belong to another process: created or
// activated, moved or sized, minimised. The practical test window receives them.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace kd {

class WindowReportReceiver {
public:
    virtual ~WindowReportReceiver() = default;
    // A window of the office class appeared, took that class, or became active. eventNumber
    // differs from one event to the next.
    virtual void WindowCreatedOrActivated(quint64 window, qint64 eventNumber) = 0;
    // A window of the office class moved or changed its size; only between DllMoveSizeStart and
    // DllMoveSizeStop.
    virtual void WindowMovedOrSized(quint64 window) = 0;
    // The office window was minimised while moves and sizes are reported (side-by-side mode).
    virtual void OfficeWindowRestoreRequested() = 0;
};

// Reports are delivered on the thread that started them, from its event loop; a receiver may run
// a nested event loop, during which further reports arrive.
class WindowReports {
public:
    virtual ~WindowReports() = default;
    // From now on windows of `officeWindowClass` (exact WM_CLASS class) are reported to
    // `receiver`; moves and sizes only after DllMoveSizeStart. Starting again replaces both.
    virtual void StartCBTHook(WindowReportReceiver* receiver, const QString& officeWindowClass) = 0;
    // No more reports of any kind.
    virtual void StopCBTHook() = 0;
    virtual void DllMoveSizeStart() = 0;
    virtual void DllMoveSizeStop() = 0;
};

// The watcher of this platform's window system (one that never reports when there is none), made
// on first use and ended with the application object.
WindowReports& SystemWindowReports();
// A new watcher of this platform's window system; the platform's own folder makes it.
std::unique_ptr<WindowReports> MakePlatformWindowReports();
// What the practical test window uses: the system's unless a replacement is installed.
WindowReports& CurrentWindowReports();
// Installs a replacement (nullptr puts the system's back) and returns the one it replaced.
WindowReports* SetWindowReports(WindowReports* reports);

}  // namespace kd
