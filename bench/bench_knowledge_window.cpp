// The knowledge test window on the demo exam: an option click until a.csv is replaced on disk and
// the question list repainted, and Show page until the page is loaded.
#include "clock/exam_clock.h"
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "knowledge/test_window.h"
#include "paint_count.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <chrono>
#include <memory>

namespace {
using namespace Qt::StringLiterals;

// The window is declared last and so destroyed first, while its folder and the message presenter
// still exist.
struct RunningWindow {
    QTemporaryDir dir;
    kd::RecordingMessagePresenter messages;
    std::unique_ptr<kd::TfrmKDMainT> window;

    RunningWindow() {
        // The order matters: the folder must be written and made the program folder before the
        // relative INI paths below can reach it, and the candidate's data must be there before the
        // window is created.
        kd::WriteExamFolder(kd::ExamFolderPlan(), dir.path());
        kd::SetProgramFolder(dir.path() + u'/');
        kd::WriteIniString(u"system/shiken.ini"_s, u"受験者情報"_s, u"会場コード"_s, false,
                           u"12345"_s);
        kd::WriteIniString(u"system/shiken.ini"_s, u"受験者情報"_s, u"受験番号"_s, false,
                           u"1001"_s);
        window = std::make_unique<kd::TfrmKDMainT>(nullptr, u"1"_s, 96);
        window->show();
        // Runs the event loop until the exam timer is active, for 30 seconds at most, to keep the
        // start-up out of the measured loop.
        QTest::qWaitFor([&] { return window->Clock().ShikenTimer.isActive(); }, 30000);
    }
};

void BM_OptionClickToAnswerFileAndList(benchmark::State& state) {
    RunningWindow running;
    // A tree widget's rows are painted on its viewport, so the paint events are counted there and
    // not on the tree itself.
    QWidget* list = running.window->findChild<QTreeWidget*>(u"QuestionTree"_s)->viewport();
    PaintCount paints(list);
    const QString answers = kd::ProgramPath(u"system/1/a.csv"_s);
    int click = 0;
    for (auto _ : state) {
        // Alternate two options so that every click changes the line.
        const int option = 1 + (click++ % 2);
        auto* button = running.window->findChild<QRadioButton*>(u"Setu%1RBtn2"_s.arg(option));
        // Taken before the click, so that a repaint already handled during the click counts too
        // and the loop below cannot wait for a second one.
        const int paintsBefore = paints.Count();
        QTest::mouseClick(button, Qt::LeftButton);
        while (paints.Count() == paintsBefore)
            QCoreApplication::processEvents();
        // Reading the file back is only a check and stays out of the time.
        state.PauseTiming();
        QFile file(answers);
        const QList<QByteArray> fields =
            file.open(QIODevice::ReadOnly) ? file.readAll().split(',') : QList<QByteArray>();
        // The fifth comma-separated field must hold the option just clicked. For an unreadable or
        // shorter file value(4) is an empty array, which fails the comparison as well.
        if (fields.value(4) != QByteArray::number(option))
            state.SkipWithError("a.csv not written");
        state.ResumeTiming();
    }
}
// Every repetition calls the function anew, with its own exam folder and window.
BENCHMARK(BM_OptionClickToAnswerFileAndList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ShowPageToPageLoaded(benchmark::State& state) {
    RunningWindow running;
    kd::TfrmKDMainT& window = *running.window;
    QSignalSpy loaded(&window, &kd::TfrmKDMainT::PageLoaded);
    // "問題別": one question page per selection.
    auto* modes = window.findChild<QComboBox*>(u"PrintCmb"_s);
    // Qt does not emit activated for an index set by code, and the handler is called directly.
    modes->setCurrentIndex(1);
    window.PrintCmbChange();
    window.NextBtnClick();  // past the headings page
    loaded.wait(30000);
    auto* tree = window.findChild<QTreeWidget*>(u"QuestionTree"_s);
    int question = 0;
    for (auto _ : state) {
        // Starts at 1 and wraps: with three items 1, 2, 0. Selecting the item that is already
        // current would signal no change.
        question = (question + 1) % tree->topLevelItemCount();
        // wait counts only signals that arrive after it is called, so the page must finish loading
        // on a later turn of the event loop; clear merely drops the earlier records.
        loaded.clear();
        tree->setCurrentItem(tree->topLevelItem(question));
        if (!loaded.wait(30000))
            state.SkipWithError("page not loaded");
    }
}
BENCHMARK(BM_ShowPageToPageLoaded)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
