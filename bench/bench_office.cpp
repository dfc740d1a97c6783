// The office application's reach: how soon the window watcher reports an office window that
// another program shows or moves, and how long attaching to the running suite and reading its
// version takes (what the version check does at every new office window). The watcher needs a
// desktop; the suite is started here, headless, with a home folder of its own:
//   tests/support/with-desktop -- build/release/bench/bench_office
#include "office_suite/office_suite_run.h"
#include "platform/linux/libreoffice_binding.h"
#include "platform/linux/x11_window_reports.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <memory>

// Xlib's macros after Qt's headers, which cannot take them.
#include "other_program_windows.h"

namespace {

using namespace Qt::StringLiterals;

const char kOfficeClass[] = "kd-bench-office";

double Seconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

class CountingReceiver final : public kd::WindowReportReceiver {
public:
    void WindowCreatedOrActivated(quint64, qint64) override { ++Created; }
    void WindowMovedOrSized(quint64) override { ++Moved; }
    void OfficeWindowRestoreRequested() override {}

    int Created = 0;
    int Moved = 0;
};

// Runs the event loop, sleeping between events, until the count grows; false after the time-out.
bool WaitForReport(const int& count, int before, int milliseconds = 10000) {
    QTimer wake;  // no busy loop, and no wait for ever
    wake.start(100);
    const QDeadlineTimer deadline(milliseconds);
    while (count == before && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return count != before;
}

// The watcher, and the windows of "another program" on a connection of their own.
class WatchedDesktop {
public:
    WatchedDesktop() { reports_.StartCBTHook(&Receiver, QString::fromLatin1(kOfficeClass)); }
    ~WatchedDesktop() { reports_.StopCBTHook(); }

    bool Connected() const { return windows_.Connected(); }
    kd::X11WindowReports& Reports() { return reports_; }

    Window Show() { return windows_.Show(kOfficeClass, "sheet.xlsx - Office"); }
    void Move(Window window, int x) { windows_.MoveResize(window, QRect(x, 100, 800, 600)); }
    void Destroy(Window window) { windows_.Destroy(window); }

    CountingReceiver Receiver;

private:
    OtherProgramWindows windows_;
    kd::X11WindowReports reports_;
};

void BM_OfficeWindowAppearsUntilReported(benchmark::State& state) {
    WatchedDesktop desktop;
    if (!desktop.Connected()) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        const int before = desktop.Receiver.Created;
        QElapsedTimer clock;
        clock.start();
        const Window window = desktop.Show();
        if (!WaitForReport(desktop.Receiver.Created, before)) {
            state.SkipWithError("not reported");
            return;
        }
        state.SetIterationTime(Seconds(clock));
        desktop.Destroy(window);
    }
}
BENCHMARK(BM_OfficeWindowAppearsUntilReported)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

void BM_OfficeWindowMovedUntilReported(benchmark::State& state) {
    WatchedDesktop desktop;
    if (!desktop.Connected()) {
        state.SkipWithError("no display");
        return;
    }
    const Window window = desktop.Show();
    if (!WaitForReport(desktop.Receiver.Created, 0)) {
        state.SkipWithError("not reported");
        return;
    }
    desktop.Reports().DllMoveSizeStart();
    // From a place of its own, as the window manager may have put it where the first move goes.
    desktop.Move(window, 50);
    if (!WaitForReport(desktop.Receiver.Moved, 0)) {
        state.SkipWithError("not reported");
        return;
    }
    int x = 100;
    for (auto _ : state) {
        const int before = desktop.Receiver.Moved;
        QElapsedTimer clock;
        clock.start();
        desktop.Move(window, x = x == 100 ? 300 : 100);
        if (!WaitForReport(desktop.Receiver.Moved, before)) {
            state.SkipWithError("not reported");
            return;
        }
        state.SetIterationTime(Seconds(clock));
    }
    desktop.Destroy(window);
}
BENCHMARK(BM_OfficeWindowMovedUntilReported)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

constexpr char kSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet><table:table table:name="Sheet1"/></office:spreadsheet></office:body>
</office:document>
)";

// One suite for every repetition, with its start file; the time until it is up is not measured.
std::unique_ptr<kd::OfficeSuiteRun>& SuiteHolder() {
    static std::unique_ptr<kd::OfficeSuiteRun> suite;
    return suite;
}

kd::OfficeSuiteRun& Suite() {
    static QTemporaryDir folder;
    if (!SuiteHolder()) {
        QFile sheet(folder.filePath(u"sheet.fods"_s));
        if (sheet.open(QIODevice::WriteOnly))
            sheet.write(kSheet);
        SuiteHolder() = std::make_unique<kd::OfficeSuiteRun>(sheet.fileName(),
                                                             kd::OfficeSuiteRun::Screen::Headless);
    }
    return *SuiteHolder();
}

// The first call of a process builds its local UNO runtime; whether the document is loaded by
// then does not matter for its time.
void BM_FirstAttachOfTheProcess(benchmark::State& state) {
    const QString pipe = u"/tmp/OSL_PIPE_%1_%2"_s.arg(getuid()).arg(Suite().PipeName());
    const QDeadlineTimer listening(60000);
    while (!QFile::exists(pipe) && !listening.hasExpired())
        QThread::msleep(50);
    kd::LibreOfficeBinding binding(Suite().PipeName());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        binding.Attach(kd::kExcelApplication.toString());
        state.SetIterationTime(Seconds(clock));
    }
}
BENCHMARK(BM_FirstAttachOfTheProcess)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_AttachAndReadVersion(benchmark::State& state) {
    kd::LibreOfficeBinding binding(Suite().PipeName());
    const QDeadlineTimer ready(60000);
    while (!binding.Attach(kd::kExcelApplication.toString()) && !ready.hasExpired())
        QThread::msleep(50);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const auto application = binding.Attach(kd::kExcelApplication.toString());
        if (!application || application->Version().isEmpty()) {
            state.SkipWithError("attach or version failed");
            return;
        }
        state.SetIterationTime(Seconds(clock));
    }
}
BENCHMARK(BM_AttachAndReadVersion)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

}  // namespace

// The window manager's first window of a session takes it much longer (decorations, fonts).
void WarmUpWindowManager() {
    WatchedDesktop desktop;
    if (!desktop.Connected())
        return;
    const Window window = desktop.Show();
    WaitForReport(desktop.Receiver.Created, 0, 60000);
    desktop.Destroy(window);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    WarmUpWindowManager();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The suite ends with the benchmarks, not after the process.
    SuiteHolder().reset();
    return 0;
}
