// analyzeCircuit on ladder networks of growing size (no redraw installed).
#include "area/edit/componentFactory.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "solver/analyzeCircuit.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

std::string place(Kind kind, double ohms, double rated = 1000.0) {
    static std::array<int, 32> numbers{};
    int& n = numbers[static_cast<std::size_t>(kindCounterSlot(kind) + 1)];
    ComponentRecord c;
    initComponentRecord(kind, g_components, kFactoryTableMode, ++n, 0, 0, c);
    c.d2 = ohms;
    if (c.kind != Kind::Motor) c.d4 = rated; // lamps and bells far from burning out
    g_components.append(c);
    return c.id;
}

void wire(const std::string& from, const std::string& to) {
    WireRecord w;
    w.points = {{0, 0}, {40, 0}};
    w.start = from;
    w.end = to;
    g_wires.append(w);
}

// A 12 V supply feeding a ladder: every step adds a part along the top rail (the step's series
// part) and a rung down to the bottom rail, whose nodes are joined by plain wires. Parts cycle
// through the kinds of the box; the first step carries the diode and the temperature lamp when
// asked, every fifth rung is a real voltmeter and every seventh top part an ideal ammeter, with
// closed switches and binding posts here and there.
void buildLadder(int components, bool nonlinear) {
    resetModel();
    ComponentRecord s;
    initComponentRecord(Kind::PowerSupply, g_components, kFactoryTableMode, 1, 0, 0, s);
    s.d1 = 12.0;
    s.d2 = 0.5;
    g_components.append(s);
    std::string top = "电源1∧";
    std::string bottom = "电源1∨";
    if (nonlinear) {
        ComponentRecord d;
        initComponentRecord(Kind::Diode, g_components, kFactoryTableMode, 1, 0, 0, d);
        g_components.append(d);
        wire(top, "二极管1∧");
        top = "二极管1∨";
        std::string t = place(Kind::TemperatureLamp, 10.0, 12.0);
        wire(top, t + "∧");
        top = t + "∨";
    }
    constexpr std::array<Kind, 6> kSeriesKinds = {Kind::Resistor, Kind::Lamp, Kind::ResistanceBox,
                                                  Kind::Motor,    Kind::Bell, Kind::HeatingFlask};
    for (int step = 0; g_components.count() + 2 <= components; ++step) {
        std::string along;
        if (step % 7 == 3)
            along = place(Kind::Ammeter, 0.0);
        else if (step % 11 == 5) {
            ComponentRecord k;
            initComponentRecord(Kind::Switch, g_components, kFactoryTableMode, step + 1, 0, 0, k);
            k.state1 = 1;
            g_components.append(k);
            along = k.id;
        } else
            along = place(kSeriesKinds[static_cast<std::size_t>(step) % kSeriesKinds.size()], 2.0 + step % 5);
        wire(top, along + "∧");
        top = along + "∨";

        std::string rung;
        if (step % 5 == 4) {
            ComponentRecord v;
            initComponentRecord(Kind::Voltmeter, g_components, kFactoryTableMode, step + 1, 0, 0, v);
            v.id = "电压表" + std::to_string(step + 1);
            v.d2 = 10000.0;
            g_components.append(v);
            rung = v.id;
        } else
            rung = place(step % 2 ? Kind::Resistor : Kind::Lamp, 50.0 + 10.0 * (step % 4));
        wire(top, rung + "∧");
        std::string next = step % 9 == 8 ? place(Kind::BindingPost, 0.0) + "∧" : rung + "∨";
        if (next != rung + "∨") wire(rung + "∨", next);
        wire(next, bottom);
        bottom = next;
    }
    wire(top, bottom); // closes the far end of the ladder
}

void analyzeLadder(benchmark::State& state, bool nonlinear) {
    buildLadder(static_cast<int>(state.range(0)), nonlinear);
    setCircuitRedraw({});
    analyzeCircuit();
    if (g_circuitStatus != "提示：电路畅通。" || g_components.at(1).current <= 0.0)
        state.SkipWithError("the ladder does not conduct");
    for (auto _ : state) {
        analyzeCircuit();
        benchmark::DoNotOptimize(g_components.at(1).current);
    }
    state.counters["components"] = g_components.count();
    state.counters["wires"] = g_wires.count();
}

void BM_AnalyzeLinearLadder(benchmark::State& state) {
    analyzeLadder(state, false);
}
void BM_AnalyzeLadderWithDiodeAndTemperatureLamp(benchmark::State& state) {
    analyzeLadder(state, true);
}

} // namespace

BENCHMARK(BM_AnalyzeLinearLadder)
    ->Arg(60)
    ->Arg(200)
    ->Arg(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnalyzeLadderWithDiodeAndTemperatureLamp)
    ->Arg(60)
    ->Arg(200)
    ->Arg(400)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
