#pragma once
// Everything a build works out before it draws: the copy of the source, the prepared and folded
// node lists, the blocks, the floating parts and whether the circuit can be drawn at all.
#include "diagram/builder/buildSimplifiedDiagram.h"
#include "diagram/builder/foldingLoop.h"
#include "diagram/common/threeTerminalClass.h"

struct DiagramPlan {
    DiagramOutcome outcome = DiagramOutcome::Drawn;
    OneBased<ComponentRecord> parts; // the copy of the source's components, for the renderer
    NodeList prepared;               // real terminals only, after classification
    NodeList result;                 // what the loop left
    VirtualElementTable table;       // "拟电源1" first, then every block in the order made
    int counter = 0;
    std::vector<ThreeTerminalClass> classes;
    std::vector<FloatingPart> floating; // in the order pruned
    std::vector<FloatingPart> reversed; // numbered 1..nF
    NodeList floatingNodes;             // node i: where part i hung (empty when it cannot be traced)
    LoopEnd loopEnd = LoopEnd::Settled;
};

struct DiagramPlanOptions {
    // The passes of the loop (default: the diagram's own); tests put spies in.
    std::function<FoldingPasses(std::vector<FloatingPart>& floating)> passes;
    PassObserver observer;
    int roundCap = 0; // 0: foldingRoundCap of the working list
};

// Steps up to the choice of layout, on copies: the model and g_threeTerminalInfo are not touched.
// The outcome is NoPowerSupply, BeyondDrawingAbility (more than two nodes left, or the loop
// overran its cap) or Drawn.
DiagramPlan planSimplifiedDiagram(int source, const DiagramPlanOptions& options = {});
