// The exam clock of a test window: whole minutes since the test began against the part's limit,
// shown as a text and a bar, persisted as `now` at every new minute, ending the test at the limit
// when time control is on.
#pragma once

#include <QDateTime>
#include <QString>
#include <QTimer>

#include <functional>

namespace kd {

// The two test windows differ in their colour thresholds and in what they do at the limit.
enum class ClockWindow { Knowledge, Practical };

enum class ClockColor { Green, Amber, Orange };

// What the clock label and the bar show.
struct ClockDisplay {
    QString Label;
    int FillWidth = 0;
    ClockColor Color = ClockColor::Green;
    friend bool operator==(const ClockDisplay&, const ClockDisplay&) = default;
};

// Whole minutes between the two instants in either direction, so a clock set back never counts
// below zero.
int ElapsedMinutes(const QDateTime& startTime, const QDateTime& now);

// "12/50分"
QString ClockLabel(int elapsed, int limit);
// Before the first tick: " 0/50分" with an empty bar.
ClockDisplay LoadedClockDisplay(int limit);
// The bar is full from the limit on, which also covers a limit of 0.
int ClockFillWidth(int elapsed, int limit, int trackWidth);
ClockColor ClockFillColor(ClockWindow window, int elapsed, int limit);
ClockDisplay TickDisplay(ClockWindow window, int elapsed, int limit, int trackWidth);

// What the owning window does for its clock.
struct ExamClockActions {
    // Width of the bar's track.
    std::function<int()> TrackWidth;
    // Applies the text and the bar.
    std::function<void(const ClockDisplay&)> Show;
    // Knowledge window at the limit: hide itself; whether its end-of-test dialog is open.
    std::function<void()> HideWindow;
    std::function<bool()> EndDialogOpen;
    // Practical window at the limit: its end confirmation in the time-over mode; true when the
    // test is over.
    std::function<bool()> ConfirmTimeOverEnd;
    // Both windows: close, which ends the test (the knowledge window through its end flow).
    std::function<void()> CloseWindow;
};

class ExamClock {
public:
    ExamClock(ClockWindow window, const QString& buKbn, ExamClockActions actions);
    ExamClock(const ExamClock&) = delete;
    ExamClock& operator=(const ExamClock&) = delete;

    // Limit in minutes: all + add.
    int ShikenTime = 1;
    // The instant elapsed time is measured from; never persisted.
    QDateTime StartTime;
    // Elapsed minutes last persisted to `now`.
    int KeikaTime = 0;
    // Knowledge window: closing because the time is up. Practical window: the end of time is armed.
    bool ShikenTimeOutFlg = false;
    // Every second; created disabled.
    QTimer ShikenTimer;

    // When the window is first shown: records the exam date, reads limit and `now`, shows the
    // loaded display.
    void Load();
    // At the first activation: resumes from the persisted minutes and starts the timer.
    void Start();
    void Tick();
    // After the proctor changed `add`; the next tick shows the new limit.
    void ReloadLimit();
    // Knowledge window, when the time-over end dialog closed without ending the test: counts on
    // from `now` and restarts the timer. True when time remains, so the window is shown again.
    bool ResumeAfterTimeOver();

private:
    void PersistElapsed(int minutes);
    void TimeUpKnowledge();
    void TimeUpPractical();

    ClockWindow window_;
    QString buKbn_;
    ExamClockActions actions_;
};

}  // namespace kd
