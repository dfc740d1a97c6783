// How soon the window watcher reports an office window that another program shows, and a move of
// it. Needs a desktop with a window manager:
//   tests/support/with-desktop -- build/release/bench/bench_office_window_reports
#include "platform/linux/x11_window_reports.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace Qt::StringLiterals;

// An array and not a pointer, so that sizeof gives the length with the terminator: 15 characters +
// 1 = 16. The windows carry this class and the hook is started with it, so both must stay the same
// string.
const char kOfficeClass[] = "kd-bench-office";

// The counts only grow and do not tell windows apart; a caller notes the count before it acts and
// waits for a different one.
class CountingReceiver final : public kd::WindowReportReceiver {
public:
    void WindowCreatedOrActivated(quint64, qint64) override { ++Created; }
    void WindowMovedOrSized(quint64) override { ++Moved; }
    void OfficeWindowRestoreRequested() override {}

    int Created = 0;
    int Moved = 0;
};

// Runs the event loop, sleeping between events, until the count grows; false after ten seconds.
bool WaitForReport(const int& count, int before) {
    // The timer has no slot: its timeout only ends the blocking processEvents call, so the
    // deadline is checked about every 100 ms even when no other event comes.
    QTimer wake;  // no busy loop, and no wait for ever
    wake.start(100);
    const QDeadlineTimer deadline(10000);
    while (count == before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The count is compared again, so a report handled in the same turn in which the deadline
    // expires still counts.
    return count != before;
}

// Windows of "another program": a connection of their own.
class OtherProgram {
public:
    // Null when no display can be opened; Connected() must be checked before the other methods,
    // which use the pointer unchecked.
    OtherProgram() : display_(XOpenDisplay(nullptr)) {}
    ~OtherProgram() {
        // Closing the connection also makes the X server destroy the windows left on it, as after
        // an early return.
        if (display_)
            XCloseDisplay(display_);
    }
    bool Connected() const { return display_ != nullptr; }

    Window Show() {
        const Window window =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, 800, 600, 0, 0, 0);
        // XClassHint takes non-const char pointers, hence writable local copies.
        char name[] = "bench";
        char className[sizeof kOfficeClass];
        std::copy(std::begin(kOfficeClass), std::end(kOfficeClass), className);
        XClassHint hint{name, className};
        // Set before the window is mapped, so it already has its class when it appears.
        XSetClassHint(display_, window, &hint);
        XStoreName(display_, window, "sheet.xlsx - Office");
        XMapWindow(display_, window);
        // Nothing reads events on this connection, so without the flush the requests could stay in
        // Xlib's buffer.
        XFlush(display_);
        return window;
    }
    void Move(Window window, int x) {
        XMoveWindow(display_, window, x, 100);
        XFlush(display_);
    }
    void Destroy(Window window) {
        XDestroyWindow(display_, window);
        XFlush(display_);
    }

private:
    Display* display_;
};

void BM_OfficeWindowAppearsUntilReported(benchmark::State& state) {
    OtherProgram other;
    if (!other.Connected()) {
        state.SkipWithError("no display");
        return;
    }
    CountingReceiver receiver;
    kd::X11WindowReports reports;
    reports.StartCBTHook(&receiver, QString::fromLatin1(kOfficeClass));
    for (auto _ : state) {
        const int before = receiver.Created;
        QElapsedTimer clock;
        clock.start();
        const Window window = other.Show();
        if (!WaitForReport(receiver.Created, before)) {
            state.SkipWithError("not reported");
            return;
        }
        // Seconds are expected here: 2,500,000 ns become 0.0025, shown as 2.5 ms. Destroying the
        // window comes after the reading and is not timed.
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        other.Destroy(window);
    }
    reports.StopCBTHook();
}
// Each repetition runs the whole function for one sample; the aggregates are taken over these 30.
BENCHMARK(BM_OfficeWindowAppearsUntilReported)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

void BM_OfficeWindowMovedUntilReported(benchmark::State& state) {
    OtherProgram other;
    if (!other.Connected()) {
        state.SkipWithError("no display");
        return;
    }
    CountingReceiver receiver;
    kd::X11WindowReports reports;
    reports.StartCBTHook(&receiver, QString::fromLatin1(kOfficeClass));
    const Window window = other.Show();
    if (!WaitForReport(receiver.Created, 0)) {
        state.SkipWithError("not reported");
        return;
    }
    reports.DllMoveSizeStart();
    // From a place of its own, as the window manager may have put it where the first move goes.
    other.Move(window, 50);
    if (!WaitForReport(receiver.Moved, 0)) {
        state.SkipWithError("not reported");
        return;
    }
    int x = 100;
    for (auto _ : state) {
        const int before = receiver.Moved;
        QElapsedTimer clock;
        clock.start();
        // Starting from x = 100, the first timed move goes from 50 to 300, and later ones would
        // alternate between 100 and 300, so the position changes each time.
        other.Move(window, x = x == 100 ? 300 : 100);
        if (!WaitForReport(receiver.Moved, before)) {
            state.SkipWithError("not reported");
            return;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    reports.StopCBTHook();
    other.Destroy(window);
}
BENCHMARK(BM_OfficeWindowMovedUntilReported)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

}  // namespace

// The application object must exist before the benchmarks run, as their waits use its event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
