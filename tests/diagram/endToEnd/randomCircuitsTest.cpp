// Small experiments wired at random (fixed seeds): every one the build draws must read back as
// its own circuit. This reaches fold combinations no hand-made fixture thinks of.
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/builder/diagramPlan.h"
#include "diagram/common/diagramState.h"
#include "diagram/endToEnd/circuitNets.h"
#include "diagram/endToEnd/drawingReader.h"
#include "diagram/endToEnd/sizeContract.h"
#include "diagram/common/threeTerminalClass.h"
#include "model/globals.h"
#include "support/benchExperiments.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

class RandomCircuits : public ::testing::Test {
  protected:
    void TearDown() override {
        resetModel();
        g_threeTerminalInfo.clear();
        g_powerPolarity = 0;
    }
    FakeServices fake;
};

} // namespace

TEST_F(RandomCircuits, EveryDrawnDiagramIsItsCircuit) {
    std::mt19937 rng(20240601);
    int drawnCount = 0, shown = 0;
    std::map<std::string, int> faults;
    // More rounds by hand: VARISTELL_RANDOM_ROUNDS=100000.
    const char* asked = std::getenv("VARISTELL_RANDOM_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 3000;
    for (int round = 0; round < rounds; ++round) {
        const std::string wiring = wireAtRandom(rng);
        for (int polarity : {0, 1}) {
            g_diagramSource = 1;
            g_powerPolarity = polarity;
            RecordingCanvas canvas(4000, 4000);
            FixedCanvasSurface surface(canvas);
            if (buildSimplifiedDiagram(1, surface) != 0) {
                // What hangs by one end is listed under the diagram, never a reason to refuse it.
                const DiagramPlan plan = planSimplifiedDiagram(1);
                const bool hanging = std::any_of(plan.result.begin(), plan.result.end(), [](const Node& n) {
                    return n.size() == 1 && elementOfTerminal(n[0]) != kVirtualPowerId;
                });
                if (hanging) {
                    ++faults["refused"];
                    if (++shown <= 8) ADD_FAILURE() << "refused: " << wiring << "\n " << describePlan(plan);
                }
                continue;
            }
            ++drawnCount;
            const DrawingReading r = readDrawing(canvas);
            bool once = true;
            std::set<std::string> drawn;
            for (const auto& [name, times] : r.drawn) {
                drawn.insert(name);
                once &= times == 1;
            }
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
            const auto sizes = sizeContractBreaks(planSimplifiedDiagram(1).table);
            if (!sizes.empty()) found.push_back("size: " + sizes.front());
            if (found.empty()) continue;
            for (const auto& f : found)
                ++faults[f];
            if (getenv("ONLY") && std::find(found.begin(), found.end(), getenv("ONLY")) == found.end())
                continue;
            if (++shown > 8) continue;
            ADD_FAILURE() << "polarity " << polarity << " round " << round << " wiring " << wiring
                          << "\n drawn " << got << "\n wanted " << want << "\n loose: " << loose.message()
                          << " through " << ::testing::PrintToString(r.linesThroughParts) << " dots missing "
                          << ::testing::PrintToString(r.missingDots) << " marks "
                          << ::testing::PrintToString(r.unreadMarks) << " once " << once << "\n "
                          << describePlan(planSimplifiedDiagram(1));
        }
    }
    EXPECT_EQ(faults, (std::map<std::string, int>{}));
    EXPECT_GT(drawnCount, 1000);
}
