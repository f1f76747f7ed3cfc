// The folding loop on node lists that break the rules its passes rely on: terminals standing twice
// (the wiring that once made the dangling fold add blocks without end) among parts wired as a
// teacher wires them. The passes must give up, or fold, within a second at any size.
#include "diagram/builder/foldingLoop.h"
#include "diagram/common/builderHelpers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string t(const char* base, int n, const char* mark) {
    return base + std::to_string(n) + mark;
}

// Parts in a ring around the supply, every second part hanging by one end written twice and every
// third a rheostat whose half stands twice; the supply's node holds a doubled end too.
NodeList brokenNetlist(int parts) {
    NodeList nodes{{"拟电源1∧", t("电阻", 1, "∧"), t("电阻", 1, "∧")}};
    std::string at = t("电阻", 1, "∨");
    for (int i = 2; i <= parts; ++i) {
        if (i % 3 == 0) {
            nodes.push_back({at, t("变阻器", i, "○"), t("变阻器", i, "○")});
            nodes.push_back({t("变阻器", i, "◎"), t("电灯", i, "∧")});
            at = t("变阻器", i, "●");
            nodes.push_back({t("电灯", i, "∨"), at});
            continue;
        }
        nodes.push_back({at, t("电阻", i, "∧"), t("电阻", i, "∧")});
        if (i % 2 == 0) nodes.back().push_back(t("电灯", i, "∧"));
        at = t("电阻", i, "∨");
    }
    nodes.push_back({at, "拟电源1∨"});
    return nodes;
}

void BM_FoldingEndsOnABrokenNetlist(benchmark::State& state) {
    const NodeList broken = brokenNetlist(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        NodeList nodes = broken;
        VirtualElementTable table;
        table.append({std::string(kVirtualPowerId), "*", {"", "电源1∧", ""}, {}, 0.0, 1.0, 1.0});
        int counter = 1;
        std::vector<FloatingPart> floating;
        benchmark::DoNotOptimize(
            runFoldingLoop(nodes, table, counter, diagramFoldingPasses(floating), foldingRoundCap(nodes)));
        state.counters["blocks"] = table.count();
    }
}
BENCHMARK(BM_FoldingEndsOnABrokenNetlist)
    ->Arg(10)
    ->Arg(40)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
