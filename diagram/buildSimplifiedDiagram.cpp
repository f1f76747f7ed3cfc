/*
 * Draws the simplified diagram only when some part in the chosen source has the kind "电源".
 * Otherwise it shows the notice, records NoPowerSupply and returns 1. When a supply is found, it
 * empties g_threeTerminalInfo, puts only the virtual supply in the table, and draws that single
 * block 30 pixels in from each side of a 348-wide canvas.
 */
#include "diagram/buildSimplifiedDiagram.h"

#include "diagram/diagramState.h"
#include "diagram/render/drawDiagramBlock.h"
#include "diagram/threeTerminalClass.h"
#include "model/globals.h"
#include "platform/services.h"

namespace {
constexpr std::string_view kNoPowerText = "没有元件与电源相连，与电源相连的电路，程序才画出电路图。";
}

int buildSimplifiedDiagram(int source, DiagramSurface& surface, DiagramOutcome* outcome) {
    // Source 2 reads the board's components; any other value reads the experiment's.
    const OneBased<ComponentRecord> parts = source == 2 ? g_boardComponents : g_components;
    bool hasPower = false;
    for (const auto& p : parts)
        if (p.kind == "电源") hasPower = true;
    if (!hasPower) {
        services().messages->inform("提示：", kNoPowerText, MessageIcon::Information);
        if (outcome) *outcome = DiagramOutcome::NoPowerSupply;
        return 1;
    }
    g_threeTerminalInfo.clear();
    VirtualElementTable table;
    table.append({std::string(kVirtualPowerId), "*", {"", "电源1∧", ""}, {}, 0.0, 1.0, 1.0});
    DiagramWindowSize size{348, 200, 348 + 15, 200 + g_frameDeltaH + 77};
    Canvas& canvas = surface.canvasFor(size);
    canvas.clear(0xFFFFFF);
    // g_powerPolarity 1 picks the ∨ key; any other value picks ∧.
    const std::string key = g_powerPolarity == 1 ? "拟电源1∨" : "拟电源1∧";
    drawDiagramBlock(canvas, key, {}, parts, table, 30, 30, 348 - 60, g_diagramCellHeight, 1);
    if (outcome) *outcome = DiagramOutcome::Drawn;
    return 0;
}
