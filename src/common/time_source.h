// The clock every "now" of the program is read from, and the pauses the program makes on purpose;
// tests put a settable clock in its place.
#pragma once

#include <QDateTime>
#include <QList>

namespace kd {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Local date and time.
    virtual QDateTime Now() const = 0;
    // Waits, blocking the calling thread.
    virtual void Pause(int milliseconds) = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    QDateTime Now() const override;
    void Pause(int milliseconds) override;
};

// Stands still until set or advanced; a pause advances it at once. Installs itself for its
// lifetime and then restores the clock it replaced.
class FakeTimeSource final : public TimeSource {
public:
    explicit FakeTimeSource(const QDateTime& start);
    ~FakeTimeSource() override;
    FakeTimeSource(const FakeTimeSource&) = delete;
    FakeTimeSource& operator=(const FakeTimeSource&) = delete;

    QDateTime Now() const override { return now_; }
    void Pause(int milliseconds) override;
    void Set(const QDateTime& now) { now_ = now; }
    void Advance(qint64 milliseconds) { now_ = now_.addMSecs(milliseconds); }
    // The pauses asked for, in order.
    const QList<int>& Pauses() const { return pauses_; }

private:
    QDateTime now_;
    QList<int> pauses_;
    TimeSource* previous_;
};

// nullptr puts the system clock back.
void SetTimeSource(TimeSource* source);
TimeSource& CurrentTimeSource();

// CurrentTimeSource().Now()
QDateTime Now();
// CurrentTimeSource().Pause(milliseconds)
void Pause(int milliseconds);

}  // namespace kd
