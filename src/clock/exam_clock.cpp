/*
 * Turns wall-clock time into elapsed minutes, a label, a bar and a colour, driven by a one-second
 * timer. Load reads the limit and the persisted minutes, Start derives a start instant from those
 * minutes, and Tick measures from that instant, so Load has to come before Start for a test to
 * resume. Each new minute is written back. At the limit, with time control on, the two windows
 * take different paths, both steered by ShikenTimeOutFlg.
 */
#include "clock/exam_clock.h"

#include "common/exam_files.h"
#include "common/operation_log.h"
#include "common/rounding.h"
#include "common/time_source.h"

#include <QScopeGuard>

#include <exception>

namespace kd {
namespace {

constexpr int kTickMs = 1000;

// Minutes before the limit at which the bar turns amber and orange.
struct Thresholds {
    int Amber;
    int Orange;
};

Thresholds WindowThresholds(ClockWindow window) {
    return window == ClockWindow::Knowledge ? Thresholds{5, 1} : Thresholds{30, 5};
}

}  // namespace

int ElapsedMinutes(const QDateTime& startTime, const QDateTime& now) {
    // Fractions are cut twice, to seconds and then to minutes: 119,999 ms becomes 119 s and counts
    // as 1 minute.
    const qint64 seconds = qAbs(startTime.msecsTo(now)) / 1000;
    return int(seconds / 60);
}

QString ClockLabel(int elapsed, int limit) {
    return QString::number(elapsed) + u'/' + QString::number(limit) + u'分';
}

ClockDisplay LoadedClockDisplay(int limit) {
    return {QStringLiteral(" 0/") + QString::number(limit) + u'分', 0, ClockColor::Green};
}

int ClockFillWidth(int elapsed, int limit, int trackWidth) {
    if (elapsed >= limit)
        return trackWidth;
    // The scale is a double because an integer 129 / 50 would be 2 instead of 2.58 and the bar
    // would lag.
    return int(TruncateDigits(0, elapsed * (double(trackWidth) / limit)));
}

ClockColor ClockFillColor(ClockWindow window, int elapsed, int limit) {
    const Thresholds thresholds = WindowThresholds(window);
    // Orange is tested first because its range lies within amber's. With a limit of 50 the
    // knowledge window turns amber at 45 and orange at 49, the practical one at 20 and 45.
    if (elapsed >= limit - thresholds.Orange)
        return ClockColor::Orange;
    if (elapsed >= limit - thresholds.Amber)
        return ClockColor::Amber;
    return ClockColor::Green;
}

ClockDisplay TickDisplay(ClockWindow window, int elapsed, int limit, int trackWidth) {
    return {ClockLabel(elapsed, limit), ClockFillWidth(elapsed, limit, trackWidth),
            ClockFillColor(window, elapsed, limit)};
}

ExamClock::ExamClock(ClockWindow window, const QString& buKbn, ExamClockActions actions)
    : window_(window), buKbn_(buKbn), actions_(std::move(actions)) {
    ShikenTimer.setInterval(kTickMs);
    QObject::connect(&ShikenTimer, &QTimer::timeout, &ShikenTimer, [this] { Tick(); });
}

void ExamClock::Load() {
    RecordExamDate(Now());
    ReloadLimit();
    KeikaTime = ReadElapsedTime(buKbn_);
    actions_.Show(LoadedClockDisplay(ShikenTime));
}

void ExamClock::Start() {
    // Moves the start back by the minutes already used: 12 persisted minutes at 10:00 give 09:48.
    StartTime = Now().addSecs(-qint64(KeikaTime) * 60);
    ShikenTimer.start();
}

void ExamClock::Tick() {
    // Stopped for the whole tick, since an action that runs its own event loop would otherwise let
    // further ticks in.
    ShikenTimer.stop();
    // The knowledge window keeps the clock stopped while a time-over close is in progress.
    const auto reenable = qScopeGuard([this] {
        // Evaluated as Tick leaves, by whichever return, so it sees a flag that TimeUpKnowledge
        // has just set.
        if (window_ == ClockWindow::Practical || !ShikenTimeOutFlg)
            ShikenTimer.start();
    });
    const int elapsed = ElapsedMinutes(StartTime, Now());
    actions_.Show(TickDisplay(window_, elapsed, ShikenTime, actions_.TrackWidth()));
    if (elapsed != KeikaTime) {
        // Set before the write, so a failed write is not tried again until the minute changes.
        KeikaTime = elapsed;
        PersistElapsed(elapsed);
    }
    if (elapsed < ShikenTime || !TimeControlOn())
        return;
    if (window_ == ClockWindow::Knowledge) {
        TimeUpKnowledge();
    } else {
        TimeUpPractical();
    }
}

void ExamClock::TimeUpKnowledge() {
    actions_.HideWindow();
    // The candidate is already ending the test; the next ticks come back here.
    if (actions_.EndDialogOpen())
        return;
    ShikenTimeOutFlg = true;
    actions_.CloseWindow();
}

void ExamClock::TimeUpPractical() {
    // The flag starts false and this class does not arm it at first, so the owner has to set it
    // before the limit can end a practical test.
    if (!ShikenTimeOutFlg)
        return;
    ShikenTimeOutFlg = false;
    if (actions_.ConfirmTimeOverEnd()) {
        actions_.CloseWindow();
        return;
    }
    // The stored extension may have changed during the confirmation, so the limit is read again
    // before rearming.
    ReloadLimit();
    ShikenTimeOutFlg = true;
}

void ExamClock::PersistElapsed(int minutes) {
    // The write drops its own failure, so that a failing disk does not log a line every minute;
    // whatever escapes it all the same is logged and the test goes on.
    try {
        WriteElapsedTime(buKbn_, minutes);
    } catch (const std::exception& error) {
        WriteLog(QStringLiteral("KDMain：E11システム情報の書き込みに失敗しました。") +
                     QString::fromUtf8(error.what()),
                 buKbn_);
    }
}

void ExamClock::ReloadLimit() {
    ShikenTime = ReadBaseTime(buKbn_, 1) + ReadExtensionTime(buKbn_);
}

bool ExamClock::ResumeAfterTimeOver() {
    ReloadLimit();
    const QDateTime now = Now();
    KeikaTime = ReadElapsedTime(buKbn_);
    StartTime = now.addSecs(-qint64(KeikaTime) * 60);
    ShikenTimer.start();
    // Start and check share one instant, so this compares the persisted minutes with the limit: 50
    // against 60 is true, 50 against 50 false.
    return ElapsedMinutes(StartTime, now) < ShikenTime;
}

}  // namespace kd
