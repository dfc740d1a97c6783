// ArrangeWindows alone: one arrangement of the practical test window from its state.
#include "practical/arrangement/arrangement.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using kd::ArrangementState;

// Everything but the state is fixed here, so the benchmarks differ only in the arrangement they
// ask for and their times can be compared.
kd::ArrangeInput Input(const ArrangementState& state) {
    kd::ArrangeInput input;
    input.State = state;
    input.Stored.SepSubLeft = kd::kNoSeparateLeft;
    input.ApplySizes = true;
    input.WorkArea = QRect(0, 0, 1920, 1040);
    input.Metrics = kd::MetricsForDpi(96);
    input.Captions = {QSize(300, 16), QSize(34, 17), QSize(100, 17)};
    return input;
}

// From the window as it is after the start arrangement, as an icon click finds it.
void Arrange(benchmark::State& bench, const ArrangementState& state) {
    // The design arrangement serves as the current one for this first call, which produces the
    // arranged window. It runs before the loop and is not timed.
    const kd::ArrangeInput start = Input(kd::StartState());
    const kd::Arrangement current = kd::ArrangeWindows(start, kd::DesignArrangement(start.Metrics));
    const kd::ArrangeInput input = Input(state);
    // The result is not fed back into current, so each pass makes the same change from the start
    // arrangement and none finds the window already arranged.
    for (auto _ : bench)
        benchmark::DoNotOptimize(kd::ArrangeWindows(input, current));
}

void BM_LeftDocked(benchmark::State& bench) {
    Arrange(bench, kd::StartState());
}

void BM_BottomBesideLShape(benchmark::State& bench) {
    // The strings fill the fields of ArrangementState by position, so reordering those fields
    // would silently change the case measured.
    Arrange(bench, {u"2"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s});
}

void BM_OverlappingBothCollapsed(benchmark::State& bench) {
    Arrange(bench, {u"2"_s, u"2"_s, u"2"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s});
}

void BM_LeftFoldedStack(benchmark::State& bench) {
    Arrange(bench, {u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s, u"1"_s});
}

}  // namespace

BENCHMARK(BM_LeftDocked);
BENCHMARK(BM_BottomBesideLShape);
BENCHMARK(BM_OverlappingBothCollapsed);
BENCHMARK(BM_LeftFoldedStack);

BENCHMARK_MAIN();
