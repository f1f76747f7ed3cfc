/*
 * Runs every step up to the choice of layout on copies of the chosen source's records. It builds
 * the prepared node list, classifies the three-terminal elements, adds the virtual supply, runs
 * the folding loop and collects the floating parts.
 */
#include "diagram/builder/diagramPlan.h"

#include "diagram/builder/buildVirtualPowerSource.h"
#include "diagram/builder/classifyThreeTerminalElements.h"
#include "diagram/builder/floatingParts.h"
#include "diagram/builder/netlistPreparation.h"
#include "model/globals.h"

#include <algorithm>

namespace {

NodeList sourceNodes(int source, const OneBased<WireRecord>& wires) {
    NodeList nodes;
    // Source 2 takes its nodes from the board's wires and junctions and keeps its binding posts;
    // any other source uses the program's wires.
    if (source == 2) {
        std::vector<JunctionRecord> junctions = g_boardJunctions.items();
        mergeDrawingJunctions(wires.items(), junctions, nodes);
    } else {
        appendWireNodes(wires, nodes);
    }
    for (auto& node : nodes)
        renameToThreeTerminalMarks(node);
    mergeNodes(nodes);
    if (source != 2) removeBindingPosts(nodes);
    keepPowerConnectedPart(nodes);
    return nodes;
}

} // namespace

DiagramPlan planSimplifiedDiagram(int source, const DiagramPlanOptions& options) {
    DiagramPlan plan;
    plan.parts = source == 2 ? g_boardComponents : g_components;
    const auto& parts = plan.parts.items();
    if (std::none_of(parts.begin(), parts.end(),
                     [](const ComponentRecord& p) { return p.kind == Kind::PowerSupply; })) {
        plan.outcome = DiagramOutcome::NoPowerSupply;
        return plan;
    }
    plan.prepared = sourceNodes(source, source == 2 ? g_boardWires : g_wires);
    classifyThreeTerminalElements(plan.prepared, plan.classes);

    // prepared is kept free of virtual blocks because collectFloatingNodes later searches it for
    // the parts' resolved terminals.
    plan.result = plan.prepared;
    buildVirtualPowerSource(plan.result, plan.table, plan.counter);
    const FoldingPasses passes =
        options.passes ? options.passes(plan.floating) : diagramFoldingPasses(plan.floating);
    const int cap = options.roundCap > 0 ? options.roundCap : foldingRoundCap(plan.result);
    plan.loopEnd = runFoldingLoop(plan.result, plan.table, plan.counter, passes, cap, options.observer);
    // Only a settled loop leaving two nodes or fewer reaches the floating-part steps, and the plan
    // then keeps the outcome Drawn.
    if (plan.loopEnd == LoopEnd::Capped || plan.result.size() > 2) {
        plan.outcome = DiagramOutcome::BeyondDrawingAbility;
        return plan;
    }
    reverseElementList(plan.floating, plan.reversed);
    collectFloatingNodes(plan.reversed, plan.prepared, plan.table, plan.floatingNodes);
    return plan;
}
