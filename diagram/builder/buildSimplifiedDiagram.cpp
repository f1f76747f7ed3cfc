/*
 * Plans the diagram, lays it out, asks the surface once for a canvas of the layout's size and
 * draws on it. A refusal shows its message and returns 1 before any canvas is requested, so the
 * window size is left alone. Hooks can replace the plan step and the block drawer; an empty
 * drawBlock falls back to the renderer's drawer.
 */
#include "diagram/builder/buildSimplifiedDiagram.h"

#include "diagram/builder/diagramLayout.h"
#include "diagram/common/diagramState.h"
#include "model/globals.h"
#include "platform/services.h"

namespace {

int refuse(DiagramOutcome why, DiagramOutcome* outcome) {
    // Only NoPowerSupply has its own message; every other reason shows the beyond-ability one.
    if (why == DiagramOutcome::NoPowerSupply)
        services().messages->inform("提示：", "没有元件与电源相连，与电源相连的电路，程序才画出电路图。",
                                    MessageIcon::Information);
    else
        services().messages->inform("提示", "您设计的电路超出了程序的绘图能力，如有必要请联系软件作者。",
                                    MessageIcon::Information);
    if (outcome) *outcome = why;
    return 1;
}

} // namespace

int buildSimplifiedDiagram(int source, DiagramSurface& surface, DiagramOutcome* outcome) {
    return buildSimplifiedDiagramWith(source, surface, outcome, {});
}

int buildSimplifiedDiagramWith(int source, DiagramSurface& surface, DiagramOutcome* outcome,
                               const DiagramBuildHooks& hooks) {
    DiagramPlan plan = planSimplifiedDiagram(source, hooks.plan);
    // A missing supply refuses before g_threeTerminalInfo is touched, so it keeps the previous
    // build's classes. Every later path replaces them first, even when it then refuses.
    if (plan.outcome == DiagramOutcome::NoPowerSupply) return refuse(plan.outcome, outcome);
    g_threeTerminalInfo = std::move(plan.classes);
    if (plan.outcome != DiagramOutcome::Drawn) return refuse(plan.outcome, outcome);

    const DiagramCell cell{g_diagramCellWidth, g_diagramCellHeight};
    // The layout reads the cell size, polarity and frame correction from the globals at this
    // moment.
    const DiagramLayout layout = layoutSimplifiedDiagram(plan, g_powerPolarity, cell, g_frameDeltaH);
    // Two nodes that do not make one loop through the supply cannot be drawn; say so rather than
    // show a blank diagram.
    if (layout.kind == DiagramLayoutKind::Undrawable)
        return refuse(DiagramOutcome::BeyondDrawingAbility, outcome);

    Canvas& canvas = surface.canvasFor(layout.size);
    drawSimplifiedDiagram(canvas, plan, layout, cell,
                          hooks.drawBlock ? hooks.drawBlock : rendererBlockDrawer());
    if (outcome) *outcome = DiagramOutcome::Drawn;
    return 0;
}
