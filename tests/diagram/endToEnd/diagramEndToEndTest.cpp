// Experiments built on the table, folded and drawn by the whole diagram build onto a recording
// canvas, then read back from the drawing alone: the drawn nets must be the circuit's nets, every
// part the supply reaches drawn once, no line loose or through a symbol, a dot wherever three
// ways meet.
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/builder/diagramPlan.h"
#include "diagram/common/diagramState.h"
#include "diagram/common/threeTerminalClass.h"
#include "diagram/endToEnd/circuitNets.h"
#include "diagram/endToEnd/drawingReader.h"
#include "diagram/endToEnd/sizeContract.h"
#include "model/globals.h"
#include "support/benchExperiments.h"
#include "support/diagramTest.h"
#include "support/fakeServices.h"

#include <gtest/gtest.h>

namespace {

using DiagramOfTheTable = DiagramTest;

class DiagramEndToEnd : public DiagramOfTheTable, public ::testing::WithParamInterface<int> {};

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

// A double-throw switch wired through its two throws only, its pole free, is drawn with the pole
// between the throws: the blade must rest on the throw its state closes, whichever way round the
// supply and the folds turn the part.
TEST_F(DiagramOfTheTable, TheBladeOfAFreePoleRestsOnTheClosedThrow) {
    const struct {
        const char* toSupply; // the throw wired to the supply's +
        const char* toLamp;
    } wirings[] = {{"左∧", "右∨"}, {"右∨", "左∧"}};
    for (const auto& w : wirings)
        for (int state : {0, 1, 2, 3})
            for (int polarity : {0, 1}) {
                SCOPED_TRACE(std::string(w.toSupply) + " state " + std::to_string(state) + " polarity " +
                             std::to_string(polarity));
                Bench bench;
                const std::string s = bench.add(Kind::DoubleThrow, state), l = bench.add(Kind::Lamp);
                bench.wire("电源1∧", s + w.toSupply);
                bench.wire(s + w.toLamp, l + "∧");
                bench.wire(l + "∨", "电源1∨");
                g_diagramSource = 1;
                g_powerPolarity = polarity;
                RecordingCanvas canvas(2000, 2000);
                FixedCanvasSurface surface(canvas);
                ASSERT_EQ(buildSimplifiedDiagram(1, surface), 0);
                const std::string wanted = describe(expectedNets());
                EXPECT_EQ(wanted.find('*') != std::string::npos, state == 1 || state == 3) << wanted;
                EXPECT_EQ(describe(readDrawing(canvas).nets), wanted);
            }
}
