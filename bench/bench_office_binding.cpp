// Attaching to the running office suite and reading its version, as the version check does at
// every report of a new office window. Starts a suite of its own without windows, with a home
// folder of its own:
//   build/release/bench/bench_office_binding
#include "platform/linux/libreoffice_binding.h"
#include "platform/linux/office_installation.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <signal.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

constexpr char kSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet><table:table table:name="Sheet1"/></office:spreadsheet></office:body>
</office:document>
)";

// The suite, headless, in a process group of its own.
class HeadlessSuite {
public:
    HeadlessSuite() : pipeName_(u"kdbench_"_s + QUuid::createUuid().toString(QUuid::Id128)) {
        QFile sheet(folder_.filePath(u"sheet.fods"_s));
        if (sheet.open(QIODevice::WriteOnly))
            sheet.write(kSheet);
        sheet.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, folder_.path());
        process_.setProcessEnvironment(environment);
        process_.setChildProcessModifier([] { setpgid(0, 0); });
        process_.start(kd::OfficeInstallationFolder() + u"/program/soffice"_s,
                       {u"--headless"_s, u"--norestore"_s,
                        u"--accept="_s + kd::OfficeConnection(pipeName_), sheet.fileName()});
    }
    ~HeadlessSuite() {
        if (process_.processId() > 0)
            kill(-static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished();
    }
    QString PipeName() const { return pipeName_; }

private:
    QTemporaryDir folder_;
    QString pipeName_;
    QProcess process_;
};

// One suite for every repetition; the time until it listens is not measured.
const HeadlessSuite& Suite() {
    static const HeadlessSuite suite;
    return suite;
}

// The suite is up when a connection on its pipe answers (with a local runtime of its own, so that
// the first measured attach is the process's first).
bool WaitUntilListening() {
    const QString pipe = u"/tmp/OSL_PIPE_%1_%2"_s.arg(getuid()).arg(Suite().PipeName());
    const QDeadlineTimer deadline(60000);
    while (!QFile::exists(pipe) && !deadline.hasExpired())
        QThread::msleep(50);
    return QFile::exists(pipe);
}

// The first call of a process builds its local UNO runtime; whether the document is loaded by
// then does not matter for its time.
void BM_FirstAttachOfTheProcess(benchmark::State& state) {
    if (!WaitUntilListening()) {
        state.SkipWithError("the suite did not come up");
        return;
    }
    kd::LibreOfficeBinding binding(Suite().PipeName());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        binding.Attach(kd::kExcelApplication.toString());
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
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
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_AttachAndReadVersion)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
