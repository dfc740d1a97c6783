// The office window beside the practical test window on a real desktop: how soon a new office
// window is at its place, and how soon the practical window has followed when the office window
// is sized. The window reports are the platform's watcher; the office window is another
// program's window of the exam's class, and the office application answers at once with the
// exam's version (attach and version read of the real suite: bench_office); last the real suite
// as the candidate starts it, from its start. Needs a desktop:
//   tests/support/with-desktop -- build/release/bench/bench_office_placement
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "office_suite/office_suite_run.h"
#include "platform/fake_program_launcher.h"
#include "platform/linux/libreoffice_binding.h"
#include "platform/linux/office_installation.h"
#include "platform/linux/x11_desktop.h"
#include "platform/office_binding.h"
#include "practical/practical_window.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Xlib's macros after Qt's headers, which cannot take them.
#include "other_program_windows.h"

namespace {
using namespace Qt::StringLiterals;

const char kOfficeClass[] = "kd-bench-office";
const QString kVersion = u"7.4"_s;

double Seconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

class ReadyApplication final : public kd::OfficeApplication {
public:
    QString Version() override { return kVersion; }
    void ReadActiveDocument() override {}
    int DocumentCount() override { return 1; }
    void CloseDocument(int, kd::DocumentClosing) override {}
    void CloseActiveDocument(kd::DocumentClosing) override {}
    void MarkActiveDocumentSaved() override {}
    void Quit(kd::DocumentClosing) override {}
};

// The office application, attached at once.
class ReadyBinding final : public kd::OfficeBinding {
public:
    ReadyBinding() : previous_(kd::SetOfficeBinding(this)) {}
    ~ReadyBinding() override { kd::SetOfficeBinding(previous_); }
    ReadyBinding(const ReadyBinding&) = delete;
    ReadyBinding& operator=(const ReadyBinding&) = delete;

    std::unique_ptr<kd::OfficeApplication> Attach(const QString&) override {
        return std::make_unique<ReadyApplication>();
    }

private:
    kd::OfficeBinding* previous_;
};

// The demo exam for an office window class and version, and its practical test window on the
// screen.
struct PracticalTest {
    QTemporaryDir dir;
    kd::RecordingMessagePresenter messages;
    kd::FakeProgramLauncher launcher;
    std::unique_ptr<kd::TfrmKDMainZ> window;

    bool Open(const QString& officeClass = QString::fromLatin1(kOfficeClass),
              const QString& version = kVersion) {
        kd::ExamFolderPlan plan;
        plan.OfficeWindowClass = officeClass;
        plan.OfficeVersion = version;
        kd::WriteExamFolder(plan, dir.path());
        kd::SetProgramFolder(dir.path() + u'/');
        window = std::make_unique<kd::TfrmKDMainZ>(u"2"_s);
        QSignalSpy loaded(window.get(), &kd::TfrmKDMainZ::PageLoaded);
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) && loaded.wait(30000);
    }
};

// Runs the event loop, sleeping between events, until `done`; false after the time-out.
bool RunUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QTimer wake;  // the other program's and the window manager's changes reach no Qt window
    wake.start(1);
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The practical test window on the screen, the office application ready to answer, and the other
// program that shows the office window.
struct OfficeBeside {
    ReadyBinding Binding;
    PracticalTest Test;
    OtherProgramWindows Office;
    kd::X11Desktop Desktop;

    bool Ready() { return Office.Connected() && Test.Open(); }
};

void BM_OfficeWindowAppearsUntilPlaced(benchmark::State& state) {
    OfficeBeside bench;
    if (!bench.Ready()) {
        state.SkipWithError("no desktop");
        return;
    }
    PracticalTest& test = bench.Test;
    OtherProgramWindows& office = bench.Office;
    kd::X11Desktop& desktop = bench.Desktop;
    // Right of the window docked on the left, 365 wide at x = -3.
    const QRect work = desktop.WorkArea();
    const QRect placed(362, work.y(), work.right() + 1 - 362, work.height());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const Window window = office.Show(kOfficeClass, "sheet.xlsx - Office");
        if (!RunUntil([&] { return desktop.WindowRect(window) == placed; })) {
            state.SkipWithError("not placed");
            return;
        }
        state.SetIterationTime(Seconds(clock));
        office.Destroy(window);
        test.window->SecondPlacementTimer.stop();
    }
}
BENCHMARK(BM_OfficeWindowAppearsUntilPlaced)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

void BM_OfficeWindowSizedUntilFollowed(benchmark::State& state) {
    OfficeBeside bench;
    if (!bench.Ready()) {
        state.SkipWithError("no desktop");
        return;
    }
    PracticalTest& test = bench.Test;
    OtherProgramWindows& office = bench.Office;
    kd::X11Desktop& desktop = bench.Desktop;
    const QRect work = desktop.WorkArea();
    const Window window = office.Show(kOfficeClass, "sheet.xlsx - Office");
    // Its activation is reported after its creation and places it once more; the second
    // placement comes after both.
    if (!RunUntil([&] {
            return desktop.WindowRect(window).x() == 362 &&
                   !test.window->SecondPlacementTimer.isActive();
        })) {
        state.SkipWithError("not placed");
        return;
    }
    int left = 500;
    for (auto _ : state) {
        // The candidate drags the office window's left edge; the window's right edge follows
        // (b = 3 outside the work area).
        left = left == 500 ? 700 : 500;
        const int before = desktop.WindowRect(window).x();
        QElapsedTimer clock;
        clock.start();
        office.MoveResize(window,
                          QRect(left, work.y(), work.right() + 1 - left, work.height() - 40));
        const auto followed = [&] {
            const QRect now = desktop.WindowRect(window);
            return now.x() != before && desktop.WindowRect(test.window->winId()) ==
                                            QRect(-3, work.y() - 3, now.x() + 3, work.height() + 6);
        };
        if (!RunUntil(followed)) {
            state.SkipWithError("not followed");
            return;
        }
        state.SetIterationTime(Seconds(clock));
    }
    office.Destroy(window);
}
BENCHMARK(BM_OfficeWindowSizedUntilFollowed)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The real suite started by the candidate on the demo's start file, until its window is at its
// place: the suite's own start and load, and the version check retried every second until the
// document has loaded, are part of it.
void BM_SuiteStartedUntilPlaced(benchmark::State& state) {
    PracticalTest test;
    kd::X11Desktop desktop;
    if (!test.Open(u"libreoffice-calc"_s, kd::InstalledOfficeVersion())) {
        state.SkipWithError("no desktop");
        return;
    }
    const QRect work = desktop.WorkArea();
    const QRect placed(362, work.y(), work.right() + 1 - 362, work.height());
    for (auto _ : state) {
        QFile::remove(test.dir.filePath(u"実技用/.~lock.売上データ.xlsx#"_s));
        QElapsedTimer clock;
        clock.start();
        kd::OfficeSuiteRun suite(test.dir.filePath(u"実技用/売上データ.xlsx"_s));
        kd::LibreOfficeBinding binding(suite.PipeName());
        kd::OfficeBinding* previous = kd::SetOfficeBinding(&binding);
        const bool placedInTime = RunUntil(
            [&] {
                const quint64 calc =
                    desktop.FindTitledWindowOfClass(u"libreoffice-calc"_s).value_or(0);
                return calc != 0 && desktop.WindowRect(calc) == placed;
            },
            90000);
        const double seconds = Seconds(clock);
        kd::SetOfficeBinding(previous);
        if (!placedInTime) {
            state.SkipWithError("not placed");
            return;
        }
        state.SetIterationTime(seconds);
        test.window->SecondPlacementTimer.stop();
    }
}
BENCHMARK(BM_SuiteStartedUntilPlaced)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
