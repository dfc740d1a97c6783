// Start-up and page-switch times of the main window on the demo exam, next to the start-up of a
// process that shows one plain window. Every run is a fresh process (this executable in its child
// mode), so start-up includes loading the libraries.
#include "common/exception_handler.h"
#include "common/font_config.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "flow/examinee_page.h"
#include "flow/main_window.h"
#include "flow/notes_page.h"
#include "wbui/page_browser.h"
#include "wbui/web_engine_setup.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

constexpr int kChildTimeoutMs = 60000;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The time of the first paint of each widget it is given, taken as the paint event arrives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void()> painted) : painted_(std::move(painted)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    void Watch(const QWidget* widget) { firstPaints_.insert(widget, std::nullopt); }
    std::optional<Clock::time_point> FirstPaintOf(const QWidget* widget) const {
        return firstPaints_.value(widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        const auto found = firstPaints_.find(static_cast<QWidget*>(watched));
        if (found != firstPaints_.end() && !found.value()) {
            found.value() = Clock::now();
            painted_();
        }
        return false;
    }

private:
    QHash<const QWidget*, std::optional<Clock::time_point>> firstPaints_;
    std::function<void()> painted_;
};

void FillExamineePage(QWidget* page) {
    page->findChild<QLineEdit*>(u"KaiCdEdt"_s)->setText(u"12345"_s);
    page->findChild<QLineEdit*>(u"JubanEdt"_s)->setText(u"1001"_s);
    page->findChild<QLineEdit*>(u"SeiEdt"_s)->setText(u"山田"_s);
    page->findChild<QLineEdit*>(u"MeiEdt"_s)->setText(u"花子"_s);
    // As a candidate picks them: the day list follows the year and month chosen.
    for (const QString& name : {u"YearCmb"_s, u"MonthCmb"_s, u"DayCmb"_s}) {
        auto* list = page->findChild<QComboBox*>(name);
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
    }
    page->findChild<QRadioButton*>(u"WoManRdo"_s)->setChecked(true);
}

// Runs the event loop until `done` holds; false when the child's time is up first.
bool RunUntil(const std::function<bool()>& done, QEventLoop& loop) {
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(kChildTimeoutMs);
    while (!done() && limit.isActive())
        loop.exec();
    return done();
}

// Child mode: prints "first-frame notes-ready page-switch" in milliseconds and ends. The first
// frame is the main window and the examinee page in front of it, both painted; notes ready is the
// moment the notes page's browser has loaded its page; both are counted from the process start.
int RunChild(int argc, char** argv, const QString& examFolder, qint64 startedAtNs) {
    kd::UseJapaneseFontAliases();
    kd::PrepareWebEngine();
    kd::KdApplication app(argc, argv);
    kd::InstallExceptionHandler();
    kd::SetProgramFolder(examFolder);
    kd::RecordingMessagePresenter boxes;
    const Clock::time_point started{std::chrono::nanoseconds(startedAtNs)};

    kd::TfrmKDBG0010 window(kd::StartOptions{u"1"_s, true, false});
    QEventLoop loop;
    PaintWatch paints([&] { loop.quit(); });
    paints.Watch(&window);
    std::optional<Clock::time_point> notesLoaded;
    window.show();
    // Queued behind the first activation, which the show has queued: the pages exist then, and
    // nothing has been painted or loaded yet.
    QMetaObject::invokeMethod(
        &window,
        [&] {
            paints.Watch(window.PriFrmKDTP0020);
            auto* browser = window.PriFrmKDTP0030->findChild<kd::PageBrowser*>(u"WebBrowser"_s);
            QObject::connect(browser, &kd::PageBrowser::LoadFinished, &loop, [&] {
                notesLoaded = Clock::now();
                loop.quit();
            });
        },
        Qt::QueuedConnection);
    const auto firstFrame = [&]() -> std::optional<Clock::time_point> {
        const auto main = paints.FirstPaintOf(&window);
        const auto page = paints.FirstPaintOf(window.PriFrmKDTP0020);
        if (!main || !page)
            return std::nullopt;
        return std::max(*main, *page);
    };
    if (!RunUntil([&] { return firstFrame().has_value(); }, loop))
        return 1;
    // A candidate needs seconds for the examinee page; the click comes once the notes are loaded.
    if (!RunUntil([&] { return notesLoaded.has_value(); }, loop))
        return 1;

    FillExamineePage(window.PriFrmKDTP0020);
    paints.Watch(window.PriFrmKDTP0030);
    const auto clicked = Clock::now();
    window.PriFrmKDTP0020->NextBtnClick();
    if (!RunUntil([&] { return paints.FirstPaintOf(window.PriFrmKDTP0030).has_value(); }, loop))
        return 1;
    for (const auto& shown : boxes.Messages())
        std::fprintf(stderr, "message: %s\n", qPrintable(shown.Content.Text));

    std::printf("%f %f %f\n", Milliseconds(*firstFrame() - started),
                Milliseconds(*notesLoaded - started),
                Milliseconds(*paints.FirstPaintOf(window.PriFrmKDTP0030) - clicked));
    window.CloseFlg = true;
    window.close();
    return 0;
}

// Starts `program` with `arguments` followed by the start time, and returns the figures it
// prints; empty when it failed.
QList<double> RunTimed(const QString& program, QStringList arguments) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    const auto started = Clock::now();
    arguments << QString::number(
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count());
    child.start(program, arguments);
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitCode() != 0)
        return {};
    QList<double> figures;
    for (const QString& figure :
         QString::fromUtf8(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        figures << figure.toDouble();
    return figures;
}

QString& ExamFolder() {
    static QTemporaryDir dir;
    static QString folder = [] {
        const QString path = dir.path() + u"/exam"_s;
        kd::WriteExamFolder(kd::ExamFolderPlan(), path);
        return path;
    }();
    return folder;
}

QString& Self() {
    static QString self;
    return self;
}

struct Timings {
    double FirstFrame = 0;
    double NotesReady = 0;
    double PageSwitch = 0;
};

std::optional<Timings> RunMainWindow() {
    const QList<double> figures = RunTimed(Self(), {u"--child"_s, ExamFolder()});
    if (figures.size() != 3)
        return std::nullopt;
    return Timings{figures[0], figures[1], figures[2]};
}

std::optional<double> RunBareWindow() {
    const QList<double> figures = RunTimed(QStringLiteral(KD_BARE_WINDOW), {});
    if (figures.size() != 1)
        return std::nullopt;
    return figures[0];
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<double> bare = RunBareWindow();
        if (!bare) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        state.SetIterationTime(*bare / 1000.0);
    }
}

// The bare window's median, measured once per run of this benchmark.
std::optional<double> BareWindowReference() {
    static const std::optional<double> reference = []() -> std::optional<double> {
        QList<double> runs;
        for (int run = 0; run < 9; ++run) {
            const std::optional<double> bare = RunBareWindow();
            if (!bare)
                return std::nullopt;
            runs << *bare;
        }
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }();
    return reference;
}

void BM_FirstFrame(benchmark::State& state) {
    const std::optional<double> bare = BareWindowReference();
    for (auto _ : state) {
        const std::optional<Timings> ours = RunMainWindow();
        if (!bare || !ours) {
            state.SkipWithError("a child did not finish");
            return;
        }
        state.SetIterationTime(ours->FirstFrame / 1000.0);
        state.counters["bare_ms"] = *bare;
        state.counters["ratio"] = ours->FirstFrame / *bare;
    }
}

void BM_NotesPageReady(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<Timings> ours = RunMainWindow();
        if (!ours) {
            state.SkipWithError("the child did not finish");
            return;
        }
        state.SetIterationTime(ours->NotesReady / 1000.0);
    }
}

void BM_ExamineeToNotesPage(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<Timings> ours = RunMainWindow();
        if (!ours) {
            state.SkipWithError("the child did not finish");
            return;
        }
        state.SetIterationTime(ours->PageSwitch / 1000.0);
    }
}

void Register(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
}

BENCHMARK(BM_BareWindowFirstFrame)->Apply(Register);
BENCHMARK(BM_FirstFrame)->Apply(Register);
BENCHMARK(BM_NotesPageReady)->Apply(Register);
BENCHMARK(BM_ExamineeToNotesPage)->Apply(Register);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        return RunChild(argc, argv, QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The demo folder's pictures are drawn with fonts, which need the GUI application.
    QGuiApplication app(argc, argv);
    Self() = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
