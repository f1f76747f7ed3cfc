// Every experiment the table's editor can reach opens again as it was: random gestures from an
// empty table, the full one, a live circuit and the classroom circuits, with the experiment saved, opened
// (and solved, as opening does) and saved again every few gestures, the walk going on from what was read
// back. Longer runs by hand: VARISTELL_REACH_ROUNDS=2000 (runs of 300 gestures; 30 in CI).
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "editorFixture.h"
#include "model/documentModel.h"
#include "solver/analyzeCircuit.h"
#include "support/askedRounds.h"
#include "support/benchExperiments.h"
#include "support/documentReopen.h"
#include "support/fullTable.h"
#include "support/randomGestures.h"

#include <cstdlib>

namespace {

using ReachableExperiments = EditorTest;

} // namespace

TEST_F(ReachableExperiments, EveryExperimentTheTableReachesOpensAgainAsItWas) {
    for (int run = 0, runs = askedRounds("VARISTELL_REACH_ROUNDS", 30); run < runs; ++run) {
        std::mt19937 rng(9000 + static_cast<unsigned>(run));
        resetModel();
        resetGestureState();
        if (run % 4 == 1) buildFullTable();
        if (run % 4 == 2) {
            buildFullTable();
            wireFullTableCircuit();
        }
        if (run % 4 == 3) { // a classroom circuit, its counters as opening it sets them
            const auto& experiments = diagramExperiments();
            const Experiment& e = experiments[static_cast<std::size_t>(run) % experiments.size()];
            Bench bench;
            e.build(bench);
            installDocument(documentFromModel(DocumentKind::Experiment));
            analyzeCircuit();
        }
        const bool small = run % 2 == 0;
        for (int step = 1; step <= 300; ++step) {
            playTableGesture(rng, small ? 640 : 1600, small ? 480 : 900);
            if (step % 15 != 0) continue;
            const std::string problem = reopenProblem(DocumentKind::Experiment, [] {
                resetExperimentModel();
                resetGestureState();
                forgetRidingTips();
            });
            ASSERT_TRUE(problem.empty()) << "run " << run << " step " << step << ": " << problem;
            g_currentTool = Tool::select();
            analyzeCircuit();
        }
    }
}
