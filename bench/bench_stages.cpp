// Start-up and page-switch times of the program on the demo exam, next to the start-up of a
// process that shows one plain window. Every run is a fresh process: a copy of the program in
// the exam folder, with a probe that times it from the inside (stages_probe.cpp).
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace {
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

constexpr int kChildTimeoutMs = 60000;

// Starts `program` and returns the figures it prints; empty when it failed. The moment it is
// started goes to it in `startedVariable` (steady clock, nanoseconds).
QList<double> RunTimed(const QString& program, const QStringList& arguments,
                       const QString& startedVariable) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // The copies' single-instance lock stays apart from any other run of the program here.
    static const QTemporaryDir runtime;
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    const auto started = Clock::now();
    const QString startedText = QString::number(
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count());
    QStringList allArguments = arguments;
    if (startedVariable.isEmpty())
        allArguments << startedText;
    else
        environment.insert(startedVariable, startedText);
    child.setProcessEnvironment(environment);
    child.start(program, allArguments);
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitCode() != 0)
        return {};
    QList<double> figures;
    for (const QString& figure :
         QString::fromUtf8(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        figures << figure.toDouble();
    return figures;
}

// The demo exam with copies of the probed program; part 1 is a knowledge part with notes.
const QString& ProgramCopy() {
    static QTemporaryDir dir;
    static const QString copy = [] {
        const QString folder = dir.path() + u"/exam"_s;
        kd::ExamFolderPlan plan;
        plan.ProgramFile = QStringLiteral(KD_STAGES_PROGRAM);
        kd::WriteExamFolder(plan, folder);
        return folder + u'/' + kd::ProgramCopyName(1, plan.Parts.at(0).Name);
    }();
    return copy;
}

struct Timings {
    double FirstFrame = 0;
    double NotesReady = 0;
    double PageSwitch = 0;
};

std::optional<Timings> RunProgram() {
    const QList<double> figures = RunTimed(ProgramCopy(), {}, u"KD_STAGES_STARTED"_s);
    if (figures.size() != 3)
        return std::nullopt;
    return Timings{figures[0], figures[1], figures[2]};
}

std::optional<double> RunBareWindow() {
    const QList<double> figures = RunTimed(QStringLiteral(KD_BARE_WINDOW), {}, QString());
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

// Each start of the program is paired with a start of the bare window just before it, so that
// the ratio compares two starts under the same load of the machine.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<double> bare = RunBareWindow();
        const std::optional<Timings> ours = RunProgram();
        if (!bare || !ours) {
            state.SkipWithError("a child did not finish");
            return;
        }
        state.SetIterationTime(ours->FirstFrame / 1000.0);
        state.counters["bare_ms"] = *bare;
        state.counters["ratio"] = ours->FirstFrame / *bare;
    }
}

// One of the program's figures as the time of each run.
void TimeProgram(benchmark::State& state, double Timings::*figure) {
    for (auto _ : state) {
        const std::optional<Timings> ours = RunProgram();
        if (!ours) {
            state.SkipWithError("the program did not finish");
            return;
        }
        state.SetIterationTime((*ours).*figure / 1000.0);
    }
}

void BM_NotesPageReady(benchmark::State& state) {
    TimeProgram(state, &Timings::NotesReady);
}

void BM_ExamineeToNotesPage(benchmark::State& state) {
    TimeProgram(state, &Timings::PageSwitch);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The demo folder's pictures are drawn with fonts, which need the GUI application.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
