// The separate figure and finished-sample window on the demo exam with a 4000 × 3000 finished
// sample: a zoom click until the picture has been repainted, at the design size and at a large
// size, starting fitted to the window and at 100 %.
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "exam_folder_plan.h"
#include "paint_count.h"
#include "practical/viewer/sample_window.h"
#include "practical/viewer/sample_window_owner.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {
using namespace Qt::StringLiterals;

class NoOwner : public kd::SampleWindowOwner {
public:
    void SetScreenAlignStart(bool) override {}
};

// A picture with detail everywhere, so that no part of it scales trivially.
QImage LargePicture() {
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(0xFF2E75B6));
    gradient.setColorAt(1, QColor(0xFFFFC000));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::black, 3));
    for (int x = 0; x < 4000; x += 40)
        painter.drawLine(x, 0, x, 3000);
    for (int y = 0; y < 3000; y += 40)
        painter.drawLine(0, y, 4000, y);
    return picture;
}

struct ShownWindow {
    QTemporaryDir dir;
    QWidget ownerWindow;
    NoOwner owner;
    std::unique_ptr<kd::TfrmKDSM0010> window;

    ShownWindow(QSize size, const QString& fitMode) {
        kd::WriteExamFolder(kd::ExamFolderPlan(), dir.path());
        kd::SetProgramFolder(dir.path() + u'/');
        LargePicture().save(kd::ProgramPath(u"system/2/html/s/mihon1.png"_s));
        const QString setup = u"system/2/setup.ini"_s;
        kd::WriteIniString(setup, u"図・仕上り見本"_s, u"図・仕上り名称"_s, false, u"仕上り見本"_s);
        kd::WriteIniString(setup, u"図・仕上り見本"_s, u"表示方法"_s, false, fitMode);
        kd::WriteIniString(setup, u"図・仕上り見本"_s, u"倍率"_s, false, u"100"_s);
        window = std::make_unique<kd::TfrmKDSM0010>(&ownerWindow, &owner, u"2"_s, 96);
        window->PutSetZuShiagariFileCmb();
        window->SetSelfSize(0, 0, size.width(), size.height());
        window->show();
        window->SetDrawZSImage();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("viewer window not shown");
    }
};

void BM_ZoomClickToRepainted(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ShownWindow shown(size, state.range(2) ? u"PAGE"_s : u"NONE"_s);
    QWidget* picture = shown.window->findChild<QWidget*>(u"MihonImg"_s);
    QWidget* plus = shown.window->findChild<QWidget*>(u"ShiagariPlusImg"_s);
    QWidget* minus = shown.window->findChild<QWidget*>(u"ShiagariMinusImg"_s);
    PaintCount paints(picture);
    int click = 0;
    for (auto _ : state) {
        // In and out by turns, so that every run sees the same zoom levels.
        const int paintsBefore = paints.Count();
        QTest::mouseClick(click++ % 2 ? minus : plus, Qt::LeftButton);
        while (paints.Count() == paintsBefore)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ZoomClickToRepainted)
    ->ArgNames({"width", "height", "fitted"})
    ->Args({369, 324, 1})
    ->Args({369, 324, 0})
    ->Args({1210, 910, 1})
    ->Args({1210, 910, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
