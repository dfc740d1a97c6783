// Window reports for tests of the practical test window: the test says what happens to the office
// windows, and the fake delivers it as the platform's watcher would.
#pragma once

#include "platform/window_reports.h"

#include <QStringList>

namespace kd {

// Installs itself for its lifetime and then restores the reports it replaced.
class FakeWindowReports final : public WindowReports {
public:
    FakeWindowReports();
    ~FakeWindowReports() override;
    FakeWindowReports(const FakeWindowReports&) = delete;
    FakeWindowReports& operator=(const FakeWindowReports&) = delete;

    // In order: "start <class>", "stop", "movesize start", "movesize stop".
    QStringList Calls;

    void StartCBTHook(WindowReportReceiver* receiver, const QString& officeWindowClass) override;
    void StopCBTHook() override;
    void DllMoveSizeStart() override;
    void DllMoveSizeStop() override;

    bool Started() const { return receiver_ != nullptr; }
    bool MoveSizeReported() const { return moveSize_; }

    // Each delivers at once, when the hook is started; the result is false when nothing was
    // delivered. A new event gets the next event number and returns it (0: not delivered).
    qint64 CreatedOrActivated(quint64 window);
    // The same event number once more, as a report that arrives twice.
    bool CreatedOrActivatedAgain(quint64 window, qint64 eventNumber);
    // Only between DllMoveSizeStart and DllMoveSizeStop.
    bool MovedOrSized(quint64 window);
    bool Minimized();

private:
    WindowReportReceiver* receiver_ = nullptr;
    bool moveSize_ = false;
    qint64 lastEventNumber_ = 0;
    WindowReports* previous_;
};

}  // namespace kd
