// What the start button of a part costs until the candidate sees the test: its test window
// created, laid out and painted with the first question page loaded, for the practical test window
// beside the knowledge test window on the demo exam; and what an arrangement icon of the practical
// test window costs until the window and its panels are painted in their new place.
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "knowledge/test_window.h"
#include "platform/fake_program_launcher.h"
#include "practical/practical_window.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/icon_button.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
using namespace Qt::StringLiterals;

struct DemoExam {
    QTemporaryDir dir;
    kd::RecordingMessagePresenter messages;
    // The answer folder is not opened in a file manager on every round.
    kd::FakeProgramLauncher launcher;

    DemoExam() {
        kd::WriteExamFolder(kd::ExamFolderPlan(), dir.path());
        kd::SetProgramFolder(dir.path() + u'/');
        kd::WriteIniString(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s, false,
                           u"12345"_s);
    }
};

// From the window's creation to its first question page loaded and the window painted after it.
template <typename Window, typename Create>
void OpenUntilPainted(benchmark::State& state, Create create) {
    DemoExam exam;
    for (auto _ : state) {
        std::unique_ptr<Window> window = create();
        QSignalSpy loaded(window.get(), &Window::PageLoaded);
        window->show();
        if (!loaded.wait(30000)) {
            state.SkipWithError("page not loaded");
            break;
        }
        // Painted at once, as the next frame would paint it.
        window->repaint();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartToPracticalWindowPainted(benchmark::State& state) {
    OpenUntilPainted<kd::TfrmKDMainZ>(state,
                                      [] { return std::make_unique<kd::TfrmKDMainZ>(u"2"_s, 96); });
}
BENCHMARK(BM_StartToPracticalWindowPainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StartToKnowledgeWindowPainted(benchmark::State& state) {
    OpenUntilPainted<kd::TfrmKDMainT>(
        state, [] { return std::make_unique<kd::TfrmKDMainT>(nullptr, u"1"_s, 96); });
}
BENCHMARK(BM_StartToKnowledgeWindowPainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Each round clicks the next of the icons, so every click changes the arrangement: the dock side,
// the sample beside or stacked, side by side or overlapping, folded or open.
void BM_ArrangementIconClickToPainted(benchmark::State& state) {
    static const QStringList kIconPairs[] = {{u"BottomIconImg"_s, u"LeftIconImg"_s},
                                             {u"YokoImg"_s, u"TateImg"_s},
                                             {u"WindowImg"_s},
                                             {u"PrintImg"_s}};
    const QStringList& icons = kIconPairs[state.range(0)];
    state.SetLabel(icons.join(u" / "_s).toStdString());
    DemoExam exam;
    kd::TfrmKDMainZ window(u"2"_s, 96);
    QSignalSpy loaded(&window, &kd::TfrmKDMainZ::PageLoaded);
    window.show();
    if (!loaded.wait(30000)) {
        state.SkipWithError("page not loaded");
        return;
    }
    qsizetype next = 0;
    for (auto _ : state) {
        kd::IconButton* icon = kd::FindPaneIcon(window.Controls(), icons[next++ % icons.size()]);
        QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center());
        window.repaint();
    }
}
BENCHMARK(BM_ArrangementIconClickToPainted)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
