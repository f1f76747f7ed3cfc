// Experiments wired at random (fixed seeds): every one the build draws must read back as its own
// circuit, and none may be refused for a part that merely hangs by one end. This reaches fold
// combinations and nesting depths no hand-made fixture thinks of.
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/builder/diagramPlan.h"
#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "diagram/endToEnd/circuitNets.h"
#include "diagram/endToEnd/drawingReader.h"
#include "diagram/endToEnd/sizeContract.h"
#include "model/globals.h"
#include "support/askedRounds.h"
#include "support/benchExperiments.h"
#include "support/diagramTest.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

// drawn counts successful builds; shown counts failures already reported; faults counts each kind
// of fault found.
struct Tally {
    int drawn = 0;
    int shown = 0;
    std::map<std::string, int> faults;
};

// Builds the experiment in the model at both polarities and notes what is wrong with each drawing.
void check(const std::string& wiring, Tally& tally) {
    // Every fault is tallied, but only the first 8 reports are raised as failures. When ONLY is
    // set, just reports that include that fault are raised.
    auto report = [&](const std::vector<std::string>& found, const std::string& detail) {
        for (const auto& f : found)
            ++tally.faults[f];
        const char* only = std::getenv("ONLY");
        if (only && std::find(found.begin(), found.end(), only) == found.end()) return;
        if (++tally.shown <= 8) ADD_FAILURE() << "wiring " << wiring << "\n" << detail;
    };
    for (int polarity : {0, 1}) {
        g_diagramSource = 1;
        g_powerPolarity = polarity;
        RecordingCanvas canvas(4000, 4000);
        FixedCanvasSurface surface(canvas);
        // A refusal is a fault only when the plan has a one-terminal node that is not the virtual
        // power; any other refusal is skipped silently.
        if (buildSimplifiedDiagram(1, surface) != 0) {
            // What hangs by one end is listed under the diagram, never a reason to refuse it.
            const DiagramPlan plan = planSimplifiedDiagram(1);
            if (std::any_of(plan.result.begin(), plan.result.end(), [](const Node& n) {
                    return n.size() == 1 && elementOfTerminal(n[0]) != kVirtualPowerId;
                }))
                report({"refused"}, describePlan(plan));
            continue;
        }
        ++tally.drawn;
        const DrawingReading r = readDrawing(canvas);
        bool once = true;
        std::set<std::string> drawn;
        for (const auto& [name, times] : r.drawn) {
            drawn.insert(name);
            once &= times == 1;
        }
        // The expected nets are worked out from the same model that was just drawn, so both sides
        // describe one circuit.
        const std::string got = describe(r.nets), want = describe(expectedNets());
        const auto loose = looseEndsOnlyAtDeadEnds(r);
        std::vector<std::string> found;
        if (got != want) found.push_back("nets");
        if (!once || drawn != expectedParts()) found.push_back("parts");
        if (!loose) found.push_back("loose");
        if (!r.linesThroughParts.empty()) found.push_back("through");
        if (!r.missingDots.empty()) found.push_back("dots");
        if (!r.unreadMarks.empty()) found.push_back("marks");
        if (!r.strayDots.empty()) found.push_back("stray");
        // The plan is built again because buildSimplifiedDiagram keeps no plan for inspection
        // here.
        const auto sizes = sizeContractBreaks(planSimplifiedDiagram(1).table);
        if (!sizes.empty()) found.push_back("size: " + sizes.front());
        if (found.empty()) continue;
        report(found, "polarity " + std::to_string(polarity) + "\n drawn " + got + "\n wanted " + want +
                          "\n loose: " + loose.message() + " through " +
                          ::testing::PrintToString(r.linesThroughParts) + " dots missing " +
                          ::testing::PrintToString(r.missingDots) + " stray " +
                          ::testing::PrintToString(r.strayDots) + " marks " +
                          ::testing::PrintToString(r.unreadMarks) + " once " + std::to_string(once) + "\n " +
                          describePlan(planSimplifiedDiagram(1)));
    }
}

using RandomCircuits = DiagramTest;

} // namespace

TEST_F(RandomCircuits, EveryDrawnDiagramIsItsCircuit) {
    std::mt19937 rng(20240601);
    Tally tally;
    // The round count comes from askedRounds, with 3000 as its default; the fixed seed makes every
    // run wire the same circuits.
    for (int round = 0, n = askedRounds("VARISTELL_RANDOM_ROUNDS", 3000); round < n; ++round)
        check(wireAtRandom(rng), tally);
    EXPECT_EQ(tally.faults, (std::map<std::string, int>{}));
    // This guards against a run that passes only because most circuits were refused.
    EXPECT_GT(tally.drawn, 1000);
}

TEST_F(RandomCircuits, DeepNestsAreDrawnToThePixel) {
    std::mt19937 rng(20240917);
    Tally tally;
    const int n = askedRounds("VARISTELL_RANDOM_ROUNDS", 300);
    for (int round = 0; round < n; ++round)
        check(wireNestedAtRandom(rng), tally);
    EXPECT_EQ(tally.faults, (std::map<std::string, int>{}));
    // Each round tries both polarities, so this requires that more than half of the 2n builds be
    // drawn.
    EXPECT_GT(tally.drawn, n);
}
