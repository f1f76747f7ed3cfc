// What the instrument windows redraw at every change of the table: both dial windows and the
// multimeter window, each after its meter's reading moved, drawn on its back canvas and copied
// to its front one. The argument is the device pixel ratio of the main window's pictures (the
// dials' faces come from them).
#include "area/render/renderArea.h"
#include "tableBench.h"

#include <benchmark/benchmark.h>

namespace {

void moveReadings(int step) {
    for (auto& c : g_components) {
        c.current = step % 2 ? 0.33 : 0.3;
        c.voltage = step % 2 ? 2.2 : 2;
    }
}

void BM_DialWindowRedraw(benchmark::State& state) {
    benchPictures(static_cast<int>(state.range(0)));
    buildFullTable();
    BenchInstrumentWindows windows;
    int step = 0;
    for (auto _ : state) {
        moveReadings(++step);
        drawEnlargedDial(1);
    }
}

void BM_MultimeterWindowRedraw(benchmark::State& state) {
    benchPictures(static_cast<int>(state.range(0)));
    buildFullTable();
    BenchInstrumentWindows windows;
    auto& m = g_components.at(g_multimeterIndex);
    int step = 0;
    for (auto _ : state) {
        m.d5 = ++step % 2 ? -1.2 : -1.3;
        drawMultimeterWindow();
    }
}

TABLE_BENCHMARK(BM_DialWindowRedraw, benchmark::kMicrosecond);
TABLE_BENCHMARK(BM_MultimeterWindowRedraw, benchmark::kMicrosecond);

} // namespace
