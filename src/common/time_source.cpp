#include "common/time_source.h"

#include <atomic>

namespace kd {
namespace {

SystemTimeSource& SystemClock() {
    static SystemTimeSource clock;
    return clock;
}

// Log writers may read it from other threads.
std::atomic<TimeSource*>& Installed() {
    static std::atomic<TimeSource*> source{nullptr};
    return source;
}

}  // namespace

QDateTime SystemTimeSource::Now() const {
    return QDateTime::currentDateTime();
}

FakeTimeSource::FakeTimeSource(const QDateTime& start) : now_(start), previous_(Installed()) {
    SetTimeSource(this);
}

FakeTimeSource::~FakeTimeSource() {
    SetTimeSource(previous_);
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

}  // namespace kd
