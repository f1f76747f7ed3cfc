/*
 * Builds the diagram's folding passes and runs them to a fix point. diagramFoldingPasses turns the
 * solver folds, which take a mode, into the common pass signature. It also binds the pruning pass
 * to the caller's floating vector, so that vector must outlive the returned passes. runFoldingLoop
 * runs the everyRound passes in every round and tries lastResorts only when a round has changed
 * nothing. It stops on a quiet round, or on the limit from foldingRoundCap, which bounds both the
 * number of rounds and the size of the table.
 */
#include "diagram/builder/foldingLoop.h"

#include "diagram/builder/coupleFolds.h"
#include "diagram/builder/crossFolds.h"
#include "diagram/builder/openEndFolds.h"
#include "diagram/builder/shortedAndDanglingFolds.h"
#include "diagram/common/builderHelpers.h"
#include "diagram/pairs/reduceThreeTerminalPairs.h"
#include "diagram/three/reduceThreeTerminalPatterns.h"

FoldingPasses diagramFoldingPasses(std::vector<FloatingPart>& floating) {
    // Fixes the mode to kDiagramMode, since those folds change nothing in any other mode; the fold
    // is captured by value, so the returned pass keeps its own copy.
    auto solverFold = [](auto fold) {
        return [fold](NodeList& n, VirtualElementTable& t, int& c) { return fold(n, kDiagramMode, t, c); };
    };
    FoldingPasses passes;
    passes.everyRound = {
        {"reduceSeries", solverFold(reduceSeries)},
        {"reduceParallel", solverFold(reduceParallel)},
        {"foldThreeTerminalCouples", foldThreeTerminalCouples},
        {"reduceThreeTerminalPatterns", reduceThreeTerminalPatterns},
        {"reduceThreeTerminalPairs", reduceThreeTerminalPairs},
        {"wrapShortedElement", wrapShortedElement},
        {"foldDanglingElements", foldDanglingElements},
        {"foldThreeTerminalOpenEnds", foldThreeTerminalOpenEnds},
        {"extendOpenEndFolds", extendOpenEndFolds},
    };
    passes.lastResorts = {
        {"pruneDanglingElements",
         [&floating](NodeList& n, VirtualElementTable& t, int& c) {
             return pruneDanglingElements(n, kDiagramMode, t, c, floating);
         }},
        {"foldElementAcrossThreeTerminal", foldElementAcrossThreeTerminal},
        {"reduceBridge", solverFold(reduceBridge)},
    };
    return passes;
}

int foldingRoundCap(const NodeList& nodes) {
    // Example: netlistSize 10 gives a cap of 4·10 + 100 = 140.
    return 4 * netlistSize(nodes) + 100;
}

LoopEnd runFoldingLoop(NodeList& nodes, VirtualElementTable& table, int& counter, const FoldingPasses& passes,
                       int cap, const PassObserver& observer) {
    auto run = [&](const NamedPass& pass) {
        const int changed = pass.run(nodes, table, counter) ? 1 : 0;
        if (observer) observer(pass.name, changed, nodes, table, counter);
        return changed;
    };
    // Checked after every single pass, so one pass that floods the table ends the loop at once
    // instead of at the end of the round.
    const auto overgrown = [&] { return table.count() > cap; };
    for (int round = 0;; ++round) {
        int changed = 0;
        for (const auto& pass : passes.everyRound) {
            changed |= run(pass);
            if (overgrown()) return LoopEnd::Capped;
        }
        // A last resort runs only while the round has changed nothing; the first one that changes
        // something ends the round, and the next round starts again with the everyRound passes.
        for (const auto& pass : passes.lastResorts) {
            if (changed) break;
            changed = run(pass);
            if (overgrown()) return LoopEnd::Capped;
        }
        if (!changed) return LoopEnd::Settled;
        // Rounds count from 0, so with cap 3 the loop returns Capped after the third round that
        // changed something.
        if (round + 1 >= cap) return LoopEnd::Capped;
    }
}
