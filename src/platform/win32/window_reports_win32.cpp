/*
 * Forwards the window watcher's reports to the program's receiver, turning each HWND into the
 * integer id used outside the platform folder. Control goes out through the hook and move-size
 * methods, and data comes back through the private callbacks. Stopping ends the reports but keeps
 * the receiver's pointer.
 */
#include "platform/window_reports.h"

#include "platform/win32/window_events.h"
#include "platform/win32/window_ids.h"

namespace kd {
namespace {

// Each report is handed on as the last thing done: the receiver may stop the reports.
class Win32WindowReports final : public WindowReports, private win32::WindowEventReceiver {
public:
    void StartCBTHook(WindowReportReceiver* receiver, const QString& officeWindowClass) override {
        // Set before the watcher starts, so a report that follows finds the new receiver.
        receiver_ = receiver;
        watcher_.Start(this, officeWindowClass.toStdWString());
    }
    void StopCBTHook() override { watcher_.Stop(); }
    void DllMoveSizeStart() override { watcher_.ReportMovesAndSizes(true); }
    void DllMoveSizeStop() override { watcher_.ReportMovesAndSizes(false); }

private:
    void WindowCreatedOrActivated(HWND window, std::int64_t eventNumber) override {
        receiver_->WindowCreatedOrActivated(win32::ToWindowId(window), eventNumber);
    }
    void WindowMovedOrSized(HWND window) override {
        receiver_->WindowMovedOrSized(win32::ToWindowId(window));
    }
    void WindowMinimised(HWND) override { receiver_->OfficeWindowRestoreRequested(); }

    WindowReportReceiver* receiver_ = nullptr;
    win32::WindowEventWatcher watcher_;
};

}  // namespace

std::unique_ptr<WindowReports> MakePlatformWindowReports() {
    return std::make_unique<Win32WindowReports>();
}

}  // namespace kd
