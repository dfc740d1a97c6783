/*
 * Hands made-up window events straight to the receiver from StartCBTHook, before the reporting
 * call returns. Creation reports need only a receiver; move and minimise reports also need the
 * move-size switch. The two are independent: stopping the hook leaves the switch as it was.
 */
#include "platform/fake_window_reports.h"

namespace kd {
using namespace Qt::StringLiterals;

FakeWindowReports::FakeWindowReports() : previous_(SetWindowReports(this)) {}

FakeWindowReports::~FakeWindowReports() {
    SetWindowReports(previous_);
}

void FakeWindowReports::StartCBTHook(WindowReportReceiver* receiver,
                                     const QString& officeWindowClass) {
    Calls.append(u"start "_s + officeWindowClass);
    receiver_ = receiver;
}

void FakeWindowReports::StopCBTHook() {
    Calls.append(u"stop"_s);
    receiver_ = nullptr;
}

void FakeWindowReports::DllMoveSizeStart() {
    Calls.append(u"movesize start"_s);
    moveSize_ = true;
}

void FakeWindowReports::DllMoveSizeStop() {
    Calls.append(u"movesize stop"_s);
    moveSize_ = false;
}

qint64 FakeWindowReports::CreatedOrActivated(quint64 window) {
    if (!receiver_)
        return 0;
    // The number rises only when there is a receiver, so the first delivered event is 1 and 0
    // stays free for "not delivered".
    receiver_->WindowCreatedOrActivated(window, ++lastEventNumber_);
    return lastEventNumber_;
}

bool FakeWindowReports::CreatedOrActivatedAgain(quint64 window, qint64 eventNumber) {
    if (!receiver_)
        return false;
    // The caller's number is passed on and the counter stays put, so the next new event still
    // follows the last new one.
    receiver_->WindowCreatedOrActivated(window, eventNumber);
    return true;
}

bool FakeWindowReports::MovedOrSized(quint64 window) {
    if (!receiver_ || !moveSize_)
        return false;
    receiver_->WindowMovedOrSized(window);
    return true;
}

bool FakeWindowReports::Minimized() {
    if (!receiver_ || !moveSize_)
        return false;
    receiver_->OfficeWindowRestoreRequested();
    return true;
}

}  // namespace kd
