// The clock every "now" of the program is read from; tests put a settable clock in its place.
#pragma once

#include <QDateTime>

namespace kd {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time.
    virtual QDateTime Now() const = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    QDateTime Now() const override;
};

// Stands still until set or advanced; installs itself for its lifetime and then restores the
// clock it replaced.
class FakeTimeSource final : public TimeSource {
public:
    explicit FakeTimeSource(const QDateTime& start);
    ~FakeTimeSource() override;
    FakeTimeSource(const FakeTimeSource&) = delete;
    FakeTimeSource& operator=(const FakeTimeSource&) = delete;

    QDateTime Now() const override { return now_; }
    void Set(const QDateTime& now) { now_ = now; }
    void Advance(qint64 milliseconds) { now_ = now_.addMSecs(milliseconds); }

private:
    QDateTime now_;
    TimeSource* previous_;
};

// nullptr puts the system clock back.
void SetTimeSource(TimeSource* source);
TimeSource& CurrentTimeSource();

// CurrentTimeSource().Now()
QDateTime Now();

}  // namespace kd
