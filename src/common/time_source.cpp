/*
 * Routes time reads and pauses through one process-wide pointer, where null means the system
 * clock. A fake clock saves the pointer when built and puts it back when destroyed, so nested
 * fakes must be destroyed in reverse order.
 */
#include "common/time_source.h"

#include <QThread>

#include <atomic>

namespace kd {
namespace {

SystemTimeSource& SystemClock() {
    static SystemTimeSource clock;
    return clock;
}

// Log writers may read it from other threads.
std::atomic<TimeSource*>& Installed() {
    // The atomic covers the pointer, not the object: whoever installs a source keeps it alive
    // while it is installed.
    static std::atomic<TimeSource*> source{nullptr};
    return source;
}

}  // namespace

QDateTime SystemTimeSource::Now() const {
    return QDateTime::currentDateTime();
}

void SystemTimeSource::Pause(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

FakeTimeSource::FakeTimeSource(const QDateTime& start) : now_(start), previous_(Installed()) {
    SetTimeSource(this);
}

FakeTimeSource::~FakeTimeSource() {
    SetTimeSource(previous_);
}

void FakeTimeSource::Pause(int milliseconds) {
    pauses_.append(milliseconds);
    Advance(milliseconds);
}

void SetTimeSource(TimeSource* source) {
    Installed() = source;
}

TimeSource& CurrentTimeSource() {
    TimeSource* source = Installed();
    return source ? *source : SystemClock();
}

QDateTime Now() {
    return CurrentTimeSource().Now();
}

void Pause(int milliseconds) {
    CurrentTimeSource().Pause(milliseconds);
}

}  // namespace kd
