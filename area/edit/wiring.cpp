/*
 * Checks g_wires for whether a terminal or a component has any wire attached, scanning every wire
 * on each call.
 */
#include "area/edit/wiring.h"

#include "model/globals.h"
#include "netlist/netlist.h"

int isTerminalWired(std::string_view terminal) {
    for (const auto& wire : g_wires)
        if (wire.start == terminal || wire.end == terminal) return 1;
    return 0;
}

bool componentHasWire(std::string_view componentId) {
    for (const auto& wire : g_wires) {
        // Empty ends are free ends and are skipped, so they never match an id.
        if (!wire.start.empty() && elementOfTerminal(wire.start) == componentId) return true;
        if (!wire.end.empty() && elementOfTerminal(wire.end) == componentId) return true;
    }
    return false;
}
