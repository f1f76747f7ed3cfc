/*
 * Checks whether any wire end in the experiment belongs to a component id.
 */
#include "area/render/isComponentWired.h"

#include "model/globals.h"
#include "netlist/netlist.h"

int isComponentWired(std::string_view componentId) {
    for (const auto& wire : g_wires) {
        // Returns at the first matching end; with no wires the result is 0.
        if (elementOfTerminal(wire.start) == componentId) return 1;
        if (elementOfTerminal(wire.end) == componentId) return 1;
    }
    return 0;
}
