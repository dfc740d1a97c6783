// Start-up and page-switch times of the main window on the demo exam. Every run is a fresh process
// (this executable in its child mode), so start-up includes loading the libraries.
#include "common/exception_handler.h"
#include "common/font_config.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "flow/examinee_page.h"
#include "flow/main_window.h"
#include "flow/notes_page.h"
#include "wbui/web_engine_setup.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
using namespace Qt::StringLiterals;

// Waits for the first paint of a widget and notes the time of it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    bool Painted() const { return painted_; }
    std::chrono::steady_clock::time_point At() const { return at_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            at_ = std::chrono::steady_clock::now();
        }
        return false;
    }

private:
    bool painted_ = false;
    std::chrono::steady_clock::time_point at_;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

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

// Child mode: prints "first-frame page-switch" in milliseconds and ends.
int RunChild(int argc, char** argv, const QString& examFolder, qint64 startedAtNs) {
    kd::UseJapaneseFontAliases();
    kd::PrepareWebEngine();
    kd::KdApplication app(argc, argv);
    kd::InstallExceptionHandler();
    kd::SetProgramFolder(examFolder);
    kd::RecordingMessagePresenter boxes;
    kd::TfrmKDBG0010 window(kd::StartOptions{u"1"_s, true, false});
    FirstPaint mainPainted(&window);
    window.show();
    QTest::qWaitFor([&] { return mainPainted.Painted() && window.PrintKbn == 20; }, 30000);
    const auto started =
        std::chrono::steady_clock::time_point(std::chrono::nanoseconds(startedAtNs));

    FillExamineePage(window.PriFrmKDTP0020);
    FirstPaint notesPainted(window.PriFrmKDTP0030);
    const auto clicked = std::chrono::steady_clock::now();
    window.PriFrmKDTP0020->NextBtnClick();
    QTest::qWaitFor([&] { return notesPainted.Painted(); }, 30000);
    for (const auto& shown : boxes.Messages()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(shown.Content.Text));
    }

    std::printf("%f %f\n", Milliseconds(mainPainted.At() - started),
                Milliseconds(notesPainted.At() - clicked));
    window.CloseFlg = true;
    window.close();
    return 0;
}

struct Timings {
    double FirstFrame = 0;
    double PageSwitch = 0;
};

Timings RunOnce(const QString& self, const QString& examFolder) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    const auto started = std::chrono::steady_clock::now();
    child.start(self, {u"--child"_s, examFolder,
                       QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           started.time_since_epoch())
                                           .count())});
    child.waitForFinished(60000);
    const QStringList figures = QString::fromUtf8(child.readAllStandardOutput()).split(u' ');
    if (figures.size() < 2)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble()};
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

void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunOnce(Self(), ExamFolder()).FirstFrame / 1000.0);
}
BENCHMARK(BM_FirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

void BM_ExamineeToNotesPage(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(RunOnce(Self(), ExamFolder()).PageSwitch / 1000.0);
}
BENCHMARK(BM_ExamineeToNotesPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9);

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
