// The window reports on X11: a watcher of the window manager's properties and of every managed
// window, woken by the X connection itself (no polling).
#pragma once

#include "platform/window_reports.h"

#include <memory>

namespace kd {

class X11WindowReports final : public WindowReports {
public:
    // Connects to the display of $DISPLAY; without one nothing is ever reported.
    X11WindowReports();
    ~X11WindowReports() override;
    X11WindowReports(const X11WindowReports&) = delete;
    X11WindowReports& operator=(const X11WindowReports&) = delete;

    void StartCBTHook(WindowReportReceiver* receiver, const QString& officeWindowClass) override;
    void StopCBTHook() override;
    void DllMoveSizeStart() override;
    void DllMoveSizeStop() override;

private:
    class Watcher;
    std::unique_ptr<Watcher> watcher_;
};

}  // namespace kd
