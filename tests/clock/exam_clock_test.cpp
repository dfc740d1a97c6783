/*
 * Checks the exam clock in two layers. The free functions for elapsed minutes, bar width and bar
 * colour get fixed inputs; the whole clock runs against a fake time source, a recording window and
 * ini files in a demo folder. Load reads the limit and the persisted minute, Start begins
 * counting, and the tests then set the time and call Tick themselves instead of waiting for
 * ShikenTimer. Results are read from the recorded displays and counters, from the clock's fields
 * and from `now` in setup.ini.
 */
#include "clock/exam_clock.h"

#include "clock_test_folder.h"
#include "common/time_source.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Lies 7 s into a minute, so the wall clock turns to 9:06 after only 53 s. A clock counting
// wall-clock minutes would fail the tests that expect no change until a full minute has passed.
const QDateTime kStart(QDate(2019, 5, 22), QTime(9, 5, 7));
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr int kTrackWidth = 129;

const QString kKnowledge = u"1"_s;
const QString kPractical = u"2"_s;

// The distance between the two times counts, cut to whole minutes: 10 minutes behind gives 10, and
// 30 s behind gives 0.
TEST(ElapsedMinutesTest, CountsWholeMinutesInEitherDirection) {
    struct Row {
        const char* name;
        qint64 offsetMs;
        int expected;
    };
    const Row rows[] = {
        {"just started", 0, 0},
        {"one millisecond short of a minute", kMinute - 1, 0},
        {"a minute", kMinute, 1},
        {"5 min 50 s", 5 * kMinute + 50 * kSecond, 5},
        {"clock 10 minutes behind the start", -10 * kMinute, 10},
        {"clock 30 s behind the start", -30 * kSecond, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ElapsedMinutes(kStart, kStart.addMSecs(row.offsetMs)), row.expected);
    }
}

// The width is trackWidth * elapsed / limit, cut down: 129 * 25 / 50 = 64.5 gives 64. A limit of 0
// has no such ratio and counts as reached. In the last row 150 * 11 / 55 is exactly 30, so a
// result of 29 would betray a rounding error.
TEST(ClockFillWidthTest, GrowsWithTheMinutesAndIsFullFromTheLimit) {
    struct Row {
        const char* name;
        int elapsed;
        int limit;
        int trackWidth;
        int expected;
    };
    const Row rows[] = {
        {"start", 0, 50, 129, 0},
        {"one minute truncated (2.58)", 1, 50, 129, 2},
        {"half way truncated (64.5)", 25, 50, 129, 64},
        {"last minute before the limit (126.42)", 49, 50, 129, 126},
        {"at the limit", 50, 50, 129, 129},
        {"past the limit", 53, 50, 129, 129},
        {"limit 0", 0, 0, 129, 129},
        {"exact 30 that floating point puts just below", 11, 55, 150, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClockFillWidth(row.elapsed, row.limit, row.trackWidth), row.expected);
    }
}

// With a limit of 50, the knowledge bar turns amber with 5 minutes left and orange with 1 left;
// the practical bar does so with 30 and 5 left. The rows stand on both sides of each change.
TEST(ClockFillColorTest, ThresholdsOfBothWindowsForLimit50) {
    struct Row {
        ClockWindow window;
        int elapsed;
        ClockColor expected;
    };
    const Row rows[] = {
        {ClockWindow::Knowledge, 0, ClockColor::Green},
        {ClockWindow::Knowledge, 44, ClockColor::Green},
        {ClockWindow::Knowledge, 45, ClockColor::Amber},
        {ClockWindow::Knowledge, 48, ClockColor::Amber},
        {ClockWindow::Knowledge, 49, ClockColor::Orange},
        {ClockWindow::Knowledge, 53, ClockColor::Orange},
        {ClockWindow::Practical, 19, ClockColor::Green},
        {ClockWindow::Practical, 20, ClockColor::Amber},
        {ClockWindow::Practical, 44, ClockColor::Amber},
        {ClockWindow::Practical, 45, ClockColor::Orange},
        {ClockWindow::Practical, 53, ClockColor::Orange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << (row.window == ClockWindow::Knowledge ? "knowledge " : "practical ")
                     << row.elapsed);
        EXPECT_EQ(ClockFillColor(row.window, row.elapsed, 50), row.expected);
    }
}

// Records what the clock asks of its window.
struct FakeTestWindow {
    // Displays in the order received; the first one after a Load comes from Load itself, before
    // any tick.
    QList<ClockDisplay> Shown;
    int Hidden = 0;
    int Closed = 0;
    int Confirmations = 0;
    bool EndDialogOpen = false;
    // Copied inside CloseWindow, because the window sees the flag at that moment and the clock may
    // change it afterwards.
    bool TimeOutFlgAtClose = false;
    std::function<bool()> Confirm = [] { return false; };
    // Must be set before a tick can close the window, since CloseWindow reads the flag through it.
    ExamClock* Clock = nullptr;

    // The callbacks hold this object's address, so it has to outlive the clock and stay in place.
    // Assigning a fresh FakeTestWindow resets the values at the same address, so the callbacks
    // remain usable.
    ExamClockActions Actions() {
        return {
            .TrackWidth = [] { return kTrackWidth; },
            .Show = [this](const ClockDisplay& display) { Shown.append(display); },
            .HideWindow = [this] { ++Hidden; },
            .EndDialogOpen = [this] { return EndDialogOpen; },
            .ConfirmTimeOverEnd =
                [this] {
                    ++Confirmations;
                    return Confirm();
                },
            .CloseWindow =
                [this] {
                    ++Closed;
                    TimeOutFlgAtClose = Clock->ShikenTimeOutFlg;
                },
        };
    }
};

class ExamClockTest : public testing::Test {
protected:
    ExamClockTest() : time_(kStart) {
        for (const QString& part : {kKnowledge, kPractical}) {
            // Both parts start with a limit of 50, no extension and nothing elapsed. Tests that
            // need time control switch it on themselves.
            folder_.SetExamTime(part, u"all"_s, u"50"_s);
            folder_.SetExamTime(part, u"add"_s, QString());
            folder_.SetExamTime(part, u"now"_s, u"0"_s);
        }
    }

    // A clock of the part's window, loaded and started at kStart.
    ExamClock& StartClock(ClockWindow window) {
        // The time goes back to kStart before Load and Start, so TickAt offsets count from the
        // same moment even when a test starts several clocks.
        const QString part = window == ClockWindow::Knowledge ? kKnowledge : kPractical;
        clock_ = std::make_unique<ExamClock>(window, part, window_.Actions());
        window_.Clock = clock_.get();
        time_.Set(kStart);
        clock_->Load();
        clock_->Start();
        return *clock_;
    }

    void TickAt(qint64 msAfterStart) {
        time_.Set(kStart.addMSecs(msAfterStart));
        clock_->Tick();
    }

    // Needs at least one recorded display; Load provides it.
    QString LastLabel() const { return window_.Shown.last().Label; }

    // Destroyed in reverse order: the clock goes first, while the window its callbacks point to
    // still exists.
    ClockTestFolder folder_;
    FakeTimeSource time_;
    FakeTestWindow window_;
    std::unique_ptr<ExamClock> clock_;
};

// Load shows the persisted minute with a leading blank and leaves the timer off. Only Start turns
// it on, and the first tick drops the blank.
TEST_F(ExamClockTest, ShowsALeadingBlankUntilTheFirstTick) {
    ExamClock clock(ClockWindow::Knowledge, kKnowledge, window_.Actions());
    clock.Load();
    ASSERT_EQ(window_.Shown.size(), 1);
    EXPECT_EQ(window_.Shown.last(), (ClockDisplay{u" 0/50分"_s, 0, ClockColor::Green}));
    EXPECT_FALSE(clock.ShikenTimer.isActive());

    clock.Start();
    EXPECT_TRUE(clock.ShikenTimer.isActive());
    time_.Advance(400);
    clock.Tick();
    EXPECT_EQ(window_.Shown.last(), (ClockDisplay{u"0/50分"_s, 0, ClockColor::Green}));
    EXPECT_TRUE(clock.ShikenTimer.isActive());
}

TEST_F(ExamClockTest, LoadReadsMissingOrBadNumbersAsTheirDefaults) {
    struct Row {
        const char* name;
        QString all;
        QString add;
        QString now;
        int limit;
        int elapsed;
    };
    // The limit is `all` plus `add`. An unusable `all` counts as 1, an unusable `add` or `now` as
    // 0, so the last row gives 1 + 0 = 1.
    const Row rows[] = {
        {"base and extension", u"50"_s, u"10"_s, u"7"_s, 60, 7},
        {"no extension", u"50"_s, QString(), QString(), 50, 0},
        {"nothing usable", u"abc"_s, u"x"_s, u"1.5"_s, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder_.SetExamTime(kKnowledge, u"all"_s, row.all);
        folder_.SetExamTime(kKnowledge, u"add"_s, row.add);
        folder_.SetExamTime(kKnowledge, u"now"_s, row.now);
        ExamClock clock(ClockWindow::Knowledge, kKnowledge, window_.Actions());
        clock.Load();
        EXPECT_EQ(clock.ShikenTime, row.limit);
        EXPECT_EQ(clock.KeikaTime, row.elapsed);
    }
}

TEST_F(ExamClockTest, LoadAndReloadReadTheTimesAsEveryNumber) {
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        folder_.SetExamTime(kKnowledge, u"all"_s, row.Text);
        folder_.SetExamTime(kKnowledge, u"add"_s, u"10"_s);
        folder_.SetExamTime(kKnowledge, u"now"_s, row.Text);
        ExamClock clock(ClockWindow::Knowledge, kKnowledge, window_.Actions());
        clock.Load();
        // A text without a number value falls back to 1 as `all`, giving 11 with the extension,
        // but to 0 as `now` and, below, as `add`.
        EXPECT_EQ(clock.ShikenTime, row.Value.value_or(1) + 10);
        EXPECT_EQ(clock.KeikaTime, row.Value.value_or(0));

        folder_.SetExamTime(kKnowledge, u"all"_s, u"50"_s);
        folder_.SetExamTime(kKnowledge, u"add"_s, row.Text);
        clock.ReloadLimit();
        EXPECT_EQ(clock.ShikenTime, 50 + row.Value.value_or(0));
    }
}

// Both parts share shiken.ini, so a Load for the other part a day later must find the first date
// and leave it alone.
TEST_F(ExamClockTest, LoadRecordsTheExamDateOnlyOnce) {
    StartClock(ClockWindow::Knowledge);
    const QString shiken = u"system/shiken.ini"_s;
    EXPECT_EQ(folder_.Folder.Ini(shiken, u"試験情報"_s, u"試験日"_s), u"20190522"_s);
    EXPECT_EQ(folder_.Folder.Ini(shiken, u"試験情報"_s, u"試験時間"_s), u"2019/05/22 09:05:07"_s);

    time_.Set(kStart.addDays(1));
    ExamClock later(ClockWindow::Practical, kPractical, window_.Actions());
    later.Load();
    EXPECT_EQ(folder_.Folder.Ini(shiken, u"試験情報"_s, u"試験日"_s), u"20190522"_s);
    EXPECT_EQ(folder_.Folder.Ini(shiken, u"試験情報"_s, u"試験時間"_s), u"2019/05/22 09:05:07"_s);
}

// The clock writes `now` only on a new minute; the test marks the file in between to see every
// write, including a rewrite of the same value.
TEST_F(ExamClockTest, ResumesAtThePersistedMinuteAndWritesOnlyTheNext) {
    folder_.SetExamTime(kKnowledge, u"now"_s, u"7"_s);
    StartClock(ClockWindow::Knowledge);
    // Marked only after StartClock, because Load has to read the 7 first.
    folder_.SetExamTime(kKnowledge, u"now"_s, u"unwritten"_s);

    TickAt(500);
    EXPECT_EQ(LastLabel(), u"7/50分"_s);
    // Ticks at 1 s to 59 s: still minute 7, so the mark must survive.
    for (qint64 ms = kSecond; ms < kMinute; ms += kSecond)
        TickAt(ms);
    EXPECT_EQ(LastLabel(), u"7/50分"_s);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"unwritten"_s);

    TickAt(kMinute);
    EXPECT_EQ(LastLabel(), u"8/50分"_s);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"8"_s);
}

// Only the distance from the start counts, so a clock set back can raise the minute. The 7 differs
// from the 3 shown before, so it is written as well.
TEST_F(ExamClockTest, ClockSetBackNeverCountsBelowZero) {
    StartClock(ClockWindow::Knowledge);
    TickAt(3 * kMinute);
    EXPECT_EQ(LastLabel(), u"3/50分"_s);

    // Ten minutes back from minute 3 lies 7 minutes before the start.
    TickAt(3 * kMinute - 10 * kMinute);
    EXPECT_EQ(LastLabel(), u"7/50分"_s);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"7"_s);
}

TEST_F(ExamClockTest, TimeControlOffCountsPastTheLimitInBothWindows) {
    for (ClockWindow window : {ClockWindow::Knowledge, ClockWindow::Practical}) {
        SCOPED_TRACE(window == ClockWindow::Knowledge ? "knowledge" : "practical");
        window_ = FakeTestWindow();
        ExamClock& clock = StartClock(window);
        // Armed for the practical window, so the missing confirmation is due to time control and
        // not to an unset flag.
        clock.ShikenTimeOutFlg = window == ClockWindow::Practical;
        TickAt(53 * kMinute);
        EXPECT_EQ(window_.Shown.last(),
                  (ClockDisplay{u"53/50分"_s, kTrackWidth, ClockColor::Orange}));
        EXPECT_EQ(window_.Hidden, 0);
        EXPECT_EQ(window_.Confirmations, 0);
        EXPECT_EQ(window_.Closed, 0);
        EXPECT_TRUE(clock.ShikenTimer.isActive());
    }
}

TEST_F(ExamClockTest, LimitZeroShowsAFullBar) {
    folder_.SetExamTime(kKnowledge, u"all"_s, u"0"_s);
    StartClock(ClockWindow::Knowledge);
    TickAt(0);
    EXPECT_EQ(window_.Shown.last(), (ClockDisplay{u"0/0分"_s, kTrackWidth, ClockColor::Orange}));
}

TEST_F(ExamClockTest, KnowledgeWindowClosesWithTheTimeOverFlagAtTheLimit) {
    folder_.SetTimeControl(true);
    ExamClock& clock = StartClock(ClockWindow::Knowledge);
    // One millisecond early is still minute 49, so nothing happens.
    TickAt(50 * kMinute - 1);
    EXPECT_EQ(window_.Hidden, 0);

    TickAt(50 * kMinute);
    EXPECT_EQ(window_.Hidden, 1);
    EXPECT_EQ(window_.Closed, 1);
    EXPECT_TRUE(window_.TimeOutFlgAtClose);
    // Stopped while the time-over end flow runs.
    EXPECT_FALSE(clock.ShikenTimer.isActive());
}

// At the limit each tick hides the window, but closing waits for the end dialog. The flag stays
// false and the timer keeps running meanwhile, so the first tick after the dialog has gone closes
// the window.
TEST_F(ExamClockTest, KnowledgeWindowWaitsWhileTheEndDialogIsOpen) {
    folder_.SetTimeControl(true);
    ExamClock& clock = StartClock(ClockWindow::Knowledge);
    window_.EndDialogOpen = true;
    TickAt(50 * kMinute);
    TickAt(50 * kMinute + kSecond);
    EXPECT_EQ(window_.Hidden, 2);
    EXPECT_EQ(window_.Closed, 0);
    EXPECT_FALSE(clock.ShikenTimeOutFlg);
    EXPECT_TRUE(clock.ShikenTimer.isActive());

    window_.EndDialogOpen = false;
    TickAt(50 * kMinute + 2 * kSecond);
    EXPECT_EQ(window_.Closed, 1);
    EXPECT_TRUE(window_.TimeOutFlgAtClose);
}

// Here ShikenTimeOutFlg is set beforehand and arms the question, whereas the knowledge clock sets
// it itself on closing. A confirmed end closes the window and leaves the flag off. A refusal reads
// the limit again, 50 + 10 = 60, and leaves the flag armed for the next time over.
TEST_F(ExamClockTest, PracticalWindowConfirmsTheEndWhenArmed) {
    struct Row {
        const char* name;
        bool armed;
        QString addDuringConfirmation;
        bool testOver;
        int confirmations;
        int closed;
        int limitAfter;
        bool armedAfter;
    };
    const Row rows[] = {
        {"not armed", false, QString(), false, 0, 0, 50, false},
        {"test over", true, QString(), true, 1, 1, 50, false},
        {"proctor extends by 10", true, u"10"_s, false, 1, 0, 60, true},
    };
    folder_.SetTimeControl(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the extension and the window of the row before; Confirm comes after that, since a
        // fresh window brings its default.
        folder_.SetExamTime(kPractical, u"add"_s, QString());
        window_ = FakeTestWindow();
        window_.Confirm = [&] {
            if (!row.addDuringConfirmation.isEmpty())
                folder_.SetExamTime(kPractical, u"add"_s, row.addDuringConfirmation);
            return row.testOver;
        };
        ExamClock& clock = StartClock(ClockWindow::Practical);
        clock.ShikenTimeOutFlg = row.armed;
        TickAt(50 * kMinute);
        EXPECT_EQ(window_.Confirmations, row.confirmations);
        EXPECT_EQ(window_.Closed, row.closed);
        EXPECT_EQ(clock.ShikenTime, row.limitAfter);
        EXPECT_EQ(clock.ShikenTimeOutFlg, row.armedAfter);
        EXPECT_EQ(window_.Hidden, 0);
        EXPECT_TRUE(clock.ShikenTimer.isActive());
    }
}

TEST_F(ExamClockTest, ExtendedClockShowsTheNewLimitAndCountsOn) {
    folder_.SetTimeControl(true);
    window_.Confirm = [&] {
        folder_.SetExamTime(kPractical, u"add"_s, u"10"_s);
        return false;
    };
    ExamClock& clock = StartClock(ClockWindow::Practical);
    clock.ShikenTimeOutFlg = true;
    TickAt(50 * kMinute);
    TickAt(50 * kMinute + kSecond);
    EXPECT_EQ(window_.Confirmations, 1);
    // One second later it is still minute 50, now below the limit of 60, so there is no second
    // question. The bar is 129 * 50 / 60 = 107.5, cut to 107.
    EXPECT_EQ(window_.Shown.last(), (ClockDisplay{u"50/60分"_s, 107, ClockColor::Amber}));
}

// The start is moved so that the persisted minute fits the current time: 50 min 40 s less 50 min
// puts it 40 s after kStart. The result tells whether time remains, 50 of 60 against 50 of 50; the
// timer runs again in both cases.
TEST_F(ExamClockTest, ResumeAfterTimeOverCountsOnFromThePersistedMinute) {
    struct Row {
        const char* name;
        QString add;
        bool timeRemains;
    };
    const Row rows[] = {
        {"extended by 10", u"10"_s, true},
        {"not extended", QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExamClock& clock = StartClock(ClockWindow::Knowledge);
        // Puts the clock in the state a time over leaves it in, with the timer stopped.
        clock.ShikenTimer.stop();
        folder_.SetExamTime(kKnowledge, u"now"_s, u"50"_s);
        folder_.SetExamTime(kKnowledge, u"add"_s, row.add);
        time_.Set(kStart.addSecs(50 * 60 + 40));

        EXPECT_EQ(clock.ResumeAfterTimeOver(), row.timeRemains);
        EXPECT_EQ(clock.KeikaTime, 50);
        EXPECT_EQ(clock.StartTime, kStart.addSecs(40));
        EXPECT_TRUE(clock.ShikenTimer.isActive());
    }
}

// The write of `now` drops its failure: a failing disk must not put a line per minute into the
// log, which travels in the answer package.
TEST_F(ExamClockTest, FailedWriteOfNowIsDroppedAndTheNextMinuteWritesAgain) {
    ExamClock& clock = StartClock(ClockWindow::Knowledge);
    const QString logBefore = folder_.Log(kKnowledge);
    folder_.SetSetupWritable(kKnowledge, false);
    TickAt(kMinute);
    folder_.SetSetupWritable(kKnowledge, true);

    EXPECT_EQ(LastLabel(), u"1/50分"_s);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"0"_s);
    EXPECT_EQ(folder_.Log(kKnowledge), logBefore);
    EXPECT_TRUE(clock.ShikenTimer.isActive());

    // Still minute 1, so the lost write is not repeated; the file goes from 0 straight to 2.
    TickAt(kMinute + 30 * kSecond);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"0"_s);
    TickAt(2 * kMinute);
    EXPECT_EQ(folder_.ExamTime(kKnowledge, u"now"_s), u"2"_s);
}

// A crash leaves only what is on disk: the second clock must pick up exactly where `now` stands,
// and across both lives every minute is written once.
TEST_F(ExamClockTest, RestartAfterACrashResumesAtTheLastPersistedMinute) {
    const QString unwritten = u"unwritten"_s;
    QList<int> writes;
    QString lastWritten = u"0"_s;
    auto tickAndCollect = [&](qint64 ms) {
        // The mark goes in before each tick, so a write shows even if it repeats the old value. It
        // also hides the real minute, which lastWritten keeps for the restart.
        folder_.SetExamTime(kKnowledge, u"now"_s, unwritten);
        TickAt(ms);
        const QString now = folder_.ExamTime(kKnowledge, u"now"_s);
        if (now != unwritten) {
            writes.append(now.toInt());
            lastWritten = now;
        }
    };

    StartClock(ClockWindow::Knowledge);
    // Runs to 5 min 50 s; the unfinished 50 s are not on disk and are lost in the restart.
    for (qint64 ms = kSecond; ms <= 5 * kMinute + 50 * kSecond; ms += kSecond)
        tickAndCollect(ms);
    EXPECT_EQ(LastLabel(), u"5/50分"_s);
    // What the crashed program left on disk.
    folder_.SetExamTime(kKnowledge, u"now"_s, lastWritten);
    clock_.reset();

    // The program starts again a while later; the downtime does not count.
    const qint64 restart = 20 * kMinute;
    time_.Set(kStart.addMSecs(restart));
    window_ = FakeTestWindow();
    // Built by hand, because StartClock would set the time back to kStart.
    clock_ = std::make_unique<ExamClock>(ClockWindow::Knowledge, kKnowledge, window_.Actions());
    clock_->Load();
    clock_->Start();
    for (qint64 ms = restart + kSecond; ms <= restart + 3 * kMinute; ms += kSecond)
        tickAndCollect(ms);

    // Entry 0 comes from Load and entry 1 from the first tick, one second after the restart.
    EXPECT_EQ(window_.Shown[1].Label, u"5/50分"_s);
    EXPECT_EQ(LastLabel(), u"8/50分"_s);
    // The first life writes 1 to 5 and the second 6 to 8. A second 5 would mean that the resumed
    // minute was written again, and a higher jump that the downtime was counted.
    EXPECT_EQ(writes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace kd
