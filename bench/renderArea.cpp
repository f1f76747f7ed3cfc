// renderArea(1) of the full table of the tests (50 parts of every kind, 70 wires, 1600 x 900),
// drawn with the program's pictures by QtCanvas, the copy to the visible canvas included. The
// argument is the device pixel ratio of the canvas and the pictures.
#include "area/render/renderArea.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "tableBench.h"

#include <benchmark/benchmark.h>

namespace {

// The full table drawn once on a canvas of the ratio.
struct TableRun {
    explicit TableRun(int ratio) : canvas(fullTableAt(ratio)) {
        setHintSink([this](const std::string& h) { hint = h; });
        renderArea(1);
    }
    ~TableRun() { setHintSink({}); }
    BenchTableCanvas canvas;
    std::string hint;
};

// What a slider step changes on the table: the slider, every needle, and the lamps' brightness.
void sliderStep(int step) {
    const bool odd = step % 2 != 0;
    for (auto& c : g_components) {
        if (c.kind == Kind::Rheostat) c.state1 = odd ? 51 : 50;
        if (c.kind == Kind::Lamp) c.state1 = odd ? 4 : 3;
        c.current = odd ? 0.33 : 0.3;
        c.voltage = odd ? 2.2 : 2;
    }
}

// Nothing changed since the last redraw.
void BM_RenderAreaUnchanged(benchmark::State& state) {
    TableRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        renderArea(1);
        benchmark::DoNotOptimize(run.canvas.shown().constBits());
    }
}

void BM_RenderAreaSliderStep(benchmark::State& state) {
    TableRun run(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        sliderStep(++step);
        renderArea(1);
        benchmark::DoNotOptimize(run.canvas.shown().constBits());
    }
}

// The worst case: nothing of the last picture can be kept (the window resized, the pictures
// rendered anew), the whole table is drawn and copied.
void BM_RenderAreaWhole(benchmark::State& state) {
    TableRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        run.canvas.forget();
        renderArea(1);
        benchmark::DoNotOptimize(run.canvas.shown().constBits());
    }
}

TABLE_BENCHMARK(BM_RenderAreaUnchanged, benchmark::kMillisecond);
TABLE_BENCHMARK(BM_RenderAreaSliderStep, benchmark::kMillisecond);
TABLE_BENCHMARK(BM_RenderAreaWhole, benchmark::kMillisecond);

} // namespace
