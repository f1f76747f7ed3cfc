// Gestures on the full table of the tests with a live circuit through its rheostat, end to end as
// the canvas hands them to the editor's move handler: the slider dragged a step (re-solve, redraw
// with readings, copy to the visible canvas), with and without the instrument windows open, and
// the lamp of the circuit dragged a step (its wires stretch, redraw, copy). The argument is the
// device pixel ratio.
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/editorHost.h"
#include "area/edit/gestureState.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/renderArea.h"
#include "solver/analyzeCircuit.h"
#include "tableBench.h"

#include <benchmark/benchmark.h>

namespace {

// The slider of the table's rheostat held and moved between 45 and 55 percent: the current, the
// needles and the hint change at every step.
void dragSlider(benchmark::State& state) {
    const int rheostat = fullTablePart(Kind::Rheostat);
    const ComponentRecord& r = g_components.at(rheostat);
    g_selectPressActive = 1;
    g_sliderDragged = 1;
    g_grabbedComponent = rheostat;
    g_grabOffsetX = 0;
    const int at45 = r.x + rheostatSliderX(45), at55 = r.x + rheostatSliderX(55);
    int step = 0;
    for (auto _ : state) {
        onDisplayCanvasMouseMove(++step % 2 ? at55 : at45, r.y);
        benchmark::DoNotOptimize(g_components.at(rheostat).state1);
    }
}

void BM_SliderDragStep(benchmark::State& state) {
    SolvedTableRun run(static_cast<qreal>(state.range(0)));
    dragSlider(state);
}

void BM_SliderDragStepWithInstruments(benchmark::State& state) {
    SolvedTableRun run(static_cast<qreal>(state.range(0)));
    BenchInstrumentWindows windows;
    analyzeCircuit();
    dragSlider(state);
}

// A lamp held by its body and moved 6 pixels right and back; its wires stretch.
void BM_PartDragStep(benchmark::State& state) {
    SolvedTableRun run(static_cast<qreal>(state.range(0)));
    const int lamp = holdFullTableLamp();
    int step = 0;
    for (auto _ : state) {
        onDisplayCanvasMouseMove(g_pressX + (++step % 2 ? 6 : 0), g_pressY);
        benchmark::DoNotOptimize(g_components.at(lamp).x);
    }
}

TABLE_BENCHMARK(BM_SliderDragStep, benchmark::kMillisecond);
TABLE_BENCHMARK(BM_SliderDragStepWithInstruments, benchmark::kMillisecond);
TABLE_BENCHMARK(BM_PartDragStep, benchmark::kMillisecond);

} // namespace
