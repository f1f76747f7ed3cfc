// Experiments built on the table, folded and drawn by the whole diagram build onto a recording
// canvas, then read back from the drawing alone: the drawn nets must be the circuit's nets, every
// part the supply reaches drawn once, no line loose or through a symbol, a dot wherever three
// ways meet.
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

namespace {

class DiagramEndToEnd : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override {
        resetModel();
        g_threeTerminalInfo.clear();
        g_powerPolarity = 0;
    }
    FakeServices fake;
};

} // namespace

TEST_P(DiagramEndToEnd, TheDrawingIsTheCircuit) {
    for (const Experiment& e : diagramExperiments()) {
        SCOPED_TRACE(e.name);
        Bench bench;
        e.build(bench);
        g_diagramSource = 1;
        g_powerPolarity = GetParam();
        {
            DiagramPlan plan = planSimplifiedDiagram(1);
            EXPECT_EQ(sizeContractBreaks(plan.table), std::vector<std::string>{});
            bool made = false;
            for (const auto& v : plan.table)
                made |= v.marker == e.marker;
            EXPECT_TRUE(made || !*e.marker) << "no block " << e.marker;
        }
        RecordingCanvas canvas(2000, 2000);
        FixedCanvasSurface surface(canvas);
        DiagramOutcome outcome{};
        if (buildSimplifiedDiagram(1, surface, &outcome) != 0) {
            ADD_FAILURE() << "not drawn: " << describePlan(planSimplifiedDiagram(1));
            continue;
        }
        const DrawingReading r = readDrawing(canvas);
        EXPECT_EQ(describe(r.nets), describe(expectedNets()));
        std::set<std::string> drawn;
        for (const auto& [name, times] : r.drawn) {
            drawn.insert(name);
            EXPECT_EQ(times, 1) << name << " drawn " << times << " times";
        }
        EXPECT_EQ(drawn, expectedParts());
        EXPECT_TRUE(looseEndsOnlyAtDeadEnds(r));
        EXPECT_EQ(r.linesThroughParts, std::vector<std::string>{});
        EXPECT_EQ(r.missingDots, std::vector<std::string>{});
        EXPECT_EQ(r.strayDots, std::vector<std::string>{});
        EXPECT_EQ(r.unreadMarks, std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(BothPolarities, DiagramEndToEnd, ::testing::Values(0, 1));
