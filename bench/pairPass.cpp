// The pair-shape pass on a diagram of eight rheostats that fold two by two. Each pair is a
// straight bridge seen from the element that comes second in the list, so every sweep computes
// the signature of most ordered pairs before it finds the one that folds.
#include "diagram/pairs/reduceThreeTerminalPairs.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string t(int rheostat, const char* mark) {
    return "变阻器" + std::to_string(rheostat) + mark;
}
std::string r(int resistor, const char* mark) {
    return "电阻" + std::to_string(resistor) + mark;
}

// Pair k: B = 变阻器k, A = 变阻器(k + 4). A's ○ carries a resistor whose far end, B● and one end
// of the bridge resistor share a junction; A◎, B◎ and the bridge's other end share the other.
// The outer terminals A● and B○ run in a chain from the supply's ∧ to its ∨.
NodeList eightRheostats() {
    NodeList nodes;
    for (int k = 1; k <= 4; ++k)
        nodes.push_back({r(2 * k - 1, "∨"), t(k, "●"), r(2 * k, "∧")});
    for (int k = 1; k <= 4; ++k) {
        nodes.push_back({t(k + 4, "○"), r(2 * k - 1, "∧")});
        nodes.push_back({t(k, "◎"), t(k + 4, "◎"), r(2 * k, "∨")});
    }
    nodes.push_back({"拟电源1∧", t(1, "○")});
    for (int k = 1; k < 4; ++k)
        nodes.push_back({t(k + 4, "●"), t(k + 1, "○")});
    nodes.push_back({t(8, "●"), "拟电源1∨"});
    return nodes;
}

void pairPassEightRheostats(benchmark::State& state) {
    const NodeList start = eightRheostats();
    VirtualElementTable startTable;
    startTable.append({std::string(kVirtualPowerId), "*", {}, {}, 0.0, 2.0, 1.0});
    for (auto _ : state) {
        NodeList nodes = start;
        VirtualElementTable table = startTable;
        int counter = 1;
        benchmark::DoNotOptimize(reduceThreeTerminalPairs(nodes, table, counter));
        if (counter != 5) state.SkipWithError("the four pairs did not fold");
    }
}
BENCHMARK(pairPassEightRheostats)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace
