// The kept redraw's worst cases beside drawing everything, on the full table of the tests with its
// live circuit and two dozen annotations: many small changes at once (every needle and lamp, a
// selection moving between long wires), a long zig-zag wire added and taken away or one of its
// points moved, a part dragged through the editor, the view scrolled, and the first redraw after
// the window was resized. Each case runs twice, kept (what the program does) and whole (the same
// step with nothing kept); the kept one should stay within 1.2 x the whole one. The argument is
// the device pixel ratio in hundredths.
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/editorHost.h"
#include "area/edit/gestureState.h"
#include "area/render/renderArea.h"
#include "platform/qt/canvasText.h"
#include "platform/qt/qtCanvas.h"
#include "solver/analyzeCircuit.h"
#include "tableBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

// Runs `step` (a change and its redraw) at every iteration; `whole` forgets the kept images first.
void run(benchmark::State& state, SolvedTableRun& run, bool whole, const std::function<void(int)>& step) {
    int n = 0;
    for (auto _ : state) {
        if (whole) run.canvas.forget();
        step(++n);
        benchmark::DoNotOptimize(run.canvas.shown().constBits());
    }
}

// A wire of 60 bends across the whole table.
WireRecord zigZagWire(int shift, int top = 40) {
    WireRecord w;
    w.colour = 0x2060C0;
    for (int i = 0; i <= 60; ++i)
        w.points.push_back({20 + i * 26, (i % 2 ? 860 : top) + (i == 30 ? shift : 0)});
    return w;
}

// A wire winding over the whole table in rows, a bend every 80 pixels.
WireRecord windingWire() {
    WireRecord w;
    w.colour = 0x808000;
    for (int row = 0; row < 11; ++row)
        for (int i = 0; i < 20; ++i)
            w.points.push_back({row % 2 ? 1560 - i * 80 : 40 + i * 80, 30 + row * 80 + i % 2 * 12});
    return w;
}

// Every needle and lamp, and a wire of many bends selected and let go: a handle at every bend
// comes or goes, all over the table.
void manySmallChanges(int n) {
    const bool odd = n % 2 != 0;
    for (auto& c : g_components) {
        c.current = odd ? 0.37 : 0.3;
        c.voltage = odd ? 2.4 : 2;
        if (c.kind == Kind::Lamp) c.state1 = odd ? 4 : 3;
    }
    g_selectedWire = odd ? g_wires.count() : 0;
    renderArea(1);
}

void zigZagAddedAndGone(int n) {
    if (n % 2)
        g_wires.append(zigZagWire(0));
    else
        g_wires.removeAt(g_wires.count());
    renderArea(1);
}

void zigZagPointMoved(int n) {
    g_wires.at(g_wires.count()) = zigZagWire(n % 2 ? -9 : 0);
    renderArea(1);
}

void BM_ManySmallChanges(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    g_wires.append(windingWire());
    renderArea(1);
    run(state, r, whole, manySmallChanges);
}

void BM_ZigZagWireAdded(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    run(state, r, whole, zigZagAddedAndGone);
}

void BM_ZigZagWirePointMoved(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    g_wires.append(zigZagWire(0));
    renderArea(1);
    run(state, r, whole, zigZagPointMoved);
}

// A lamp of the circuit held by its body and moved 6 pixels right and back; its wires stretch.
void BM_PartDrag(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    holdFullTableLamp();
    run(state, r, whole, [](int n) { onDisplayCanvasMouseMove(g_pressX + (n % 2 ? 6 : 0), g_pressY); });
}

#define KEPT_BENCHMARK(name)                                                                                 \
    BENCHMARK_CAPTURE(name, kept, false)                                                                     \
        ->Arg(100)                                                                                           \
        ->Arg(150)                                                                                           \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Repetitions(10)                                                                                    \
        ->ReportAggregatesOnly(true);                                                                        \
    BENCHMARK_CAPTURE(name, whole, true)                                                                     \
        ->Arg(100)                                                                                           \
        ->Arg(150)                                                                                           \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Repetitions(10)                                                                                    \
        ->ReportAggregatesOnly(true)

// The view (1000 x 600 of the table) scrolled by a wheel's notch, 60 pixels, down and back: a
// scroll draws the whole view, so the kept case should cost what the whole one does.
void BM_ScrollStep(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    r.canvas.setView(QRect(300, 100, 1000, 600));
    renderArea(0);
    run(state, r, whole, [&r](int n) {
        r.canvas.setView(QRect(300, n % 2 ? 160 : 100, 1000, 600));
        renderArea(0);
    });
}

// The first redraw after the window was resized (the resize's own redraw not timed): lamps and
// needles changed. Kept, it should cost no more than after any other redraw.
void BM_FirstRedrawAfterResize(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    int n = 0;
    for (auto _ : state) {
        ++n;
        r.canvas.setView(n % 2 ? QRect(0, 0, kFullTableWidth, kFullTableHeight) : QRect(0, 0, 1540, 860));
        renderArea(0);
        if (whole) r.canvas.forget();
        const auto start = std::chrono::steady_clock::now();
        manySmallChanges(n);
        benchmark::DoNotOptimize(r.canvas.shown().constBits());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

KEPT_BENCHMARK(BM_ManySmallChanges);
KEPT_BENCHMARK(BM_ZigZagWireAdded);
KEPT_BENCHMARK(BM_ZigZagWirePointMoved);
KEPT_BENCHMARK(BM_PartDrag);
KEPT_BENCHMARK(BM_ScrollStep);

#define AFTER_RESIZE_BENCHMARK(variant, whole)                                                               \
    BENCHMARK_CAPTURE(BM_FirstRedrawAfterResize, variant, whole)                                             \
        ->Arg(100)                                                                                           \
        ->Arg(125)                                                                                           \
        ->Arg(150)                                                                                           \
        ->Arg(200)                                                                                           \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Repetitions(10)                                                                                    \
        ->ReportAggregatesOnly(true)
AFTER_RESIZE_BENCHMARK(kept, false);
AFTER_RESIZE_BENCHMARK(whole, true);

} // namespace

namespace {

// A new four-line 36-point annotation at 200 %, a new text at every step: each of its lines is
// measured for its box before it is drawn. Kept, it should cost at most a whole redraw + 5 ms.
void BM_NewLargeAnnotation(benchmark::State& state, bool whole) {
    SolvedTableRun r(state.range(0) / 100.0, true);
    AnnotationRecord note;
    note.font = FontRecord{0, 0, 0, 0, 0, 36, "WenQuanYi Micro Hei"};
    note.lineHeight = 52;
    note.x = 200;
    note.y = 300;
    g_annotations.append(note);
    run(state, r, whole, [](int) {
        static int texts = 0; // never one measured before, in any run
        const std::string k = std::to_string(++texts);
        g_annotations.at(g_annotations.count()).text =
            "串联电路中电流处处相等 " + k + "\r\n并联电路的总电阻小于任一支路 " + k +
            "\r\nU = I·R，Ω kΩ MΩ " + k + "\r\n注意：先断开开关！" + k;
        renderArea(1);
    });
}
BENCHMARK_CAPTURE(BM_NewLargeAnnotation, kept, false)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_NewLargeAnnotation, whole, true)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The box of a new line of text at 200 %, by its size in points: it should not grow with the size.
void BM_NewTextBox(benchmark::State& state) {
    benchApplication();
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    QtCanvas canvas(image);
    canvas.setFont(FontRecord{0, 0, 0, 0, 0, static_cast<int>(state.range(0)), "WenQuanYi Micro Hei"});
    static int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(measureTextInk(canvas.painter(), 2, QString("串联电路WWW %1").arg(++n)));
}
BENCHMARK(BM_NewTextBox)->Arg(36)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
