#pragma once
// The diagram's fix-point loop: folding passes run round after round until none changes anything.
#include "diagram/builder/folds.h"

#include <functional>
#include <string>
#include <vector>

// A folding pass: rewrites the nodes, may append blocks, returns 1 when it changed something.
using FoldPass = std::function<int(NodeList& nodes, VirtualElementTable& table, int& counter)>;
struct NamedPass {
    std::string name;
    FoldPass run;
};
// everyRound: all called once per round, in order, whatever the earlier ones returned.
// lastResorts: only in a round where nothing else changed, one after another until one changes.
struct FoldingPasses {
    std::vector<NamedPass> everyRound;
    std::vector<NamedPass> lastResorts;
};
// The diagram's passes in their order; the pruning appends what it removes to `floating`.
FoldingPasses diagramFoldingPasses(std::vector<FloatingPart>& floating);

// Called after every pass with its name and result (tests check invariants with it).
using PassObserver = std::function<void(const std::string& pass, int changed, const NodeList& nodes,
                                        const VirtualElementTable& table, int counter)>;

enum class LoopEnd { Settled, Capped };
// Rounds, and blocks in the table, allowed for a node list: every fold removes an entry or a node
// and makes a block or a few, so going well beyond that means a pass keeps reporting or making
// what it does not fold.
int foldingRoundCap(const NodeList& nodes);
// Runs rounds until one changes nothing (Settled), or until `cap` rounds have changed something or
// the table holds more than `cap` blocks (Capped). Each pass ends on its own (`foldRepeatedly`).
LoopEnd runFoldingLoop(NodeList& nodes, VirtualElementTable& table, int& counter, const FoldingPasses& passes,
                       int cap, const PassObserver& observer = {});
