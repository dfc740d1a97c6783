// Entry point of the benchmarks that time the program's windows: the fonts and the browser engine
// set up as the program sets them up, offscreen unless a screen is asked for.
#include "common/font_config.h"
#include "wbui/web_engine_setup.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kd::UseJapaneseFontAliases();
    kd::PrepareWebEngine();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
