#include "model/documentModel.h"

#include "model/globals.h"
#include "model/junctionRules.h"

#include <algorithm>

namespace {
template <std::size_t N>
void restoreCounters(std::array<int, N>& counters, const OneBased<ComponentRecord>& parts) {
    counters.fill(0);
    for (const ComponentRecord& c : parts) {
        const int slot = kindCounterSlot(c.kind);
        if (slot < static_cast<int>(N))
            counters[static_cast<std::size_t>(slot)] =
                std::max(counters[static_cast<std::size_t>(slot)], idNumber(c.id));
    }
}
} // namespace

Document documentFromModel(DocumentKind kind) {
    Document d;
    d.kind = kind;
    if (kind == DocumentKind::Experiment) {
        d.components = g_components;
        d.wires = g_wires;
        d.annotations = g_annotations;
        d.arrows = g_arrows;
    } else {
        d.components = g_boardComponents;
        d.wires = g_boardWires;
        d.junctions = g_boardJunctions;
        // Only finished wires are stored: the one being drawn must not be named by a junction.
        dropRefsToMissingWires(d.junctions, d.wires);
        d.annotations = g_boardAnnotations;
        d.arrows = g_boardArrows;
    }
    return d;
}

void installDocument(Document d) {
    for (ComponentRecord& c : d.components) {
        c.current = c.voltage = c.resistance = 0.0;
        c.inCircuit = 0;
    }
    if (d.kind == DocumentKind::Experiment) {
        restoreCounters(g_kindCounters, d.components);
        g_multimeterIndex = 0;
        g_temperatureLampPresent = 0;
        for (int i = 1; i <= d.components.count(); ++i) {
            if (d.components.at(i).kind == Kind::Multimeter) g_multimeterIndex = i;
            if (d.components.at(i).kind == Kind::TemperatureLamp) g_temperatureLampPresent = 1;
        }
        g_components = std::move(d.components);
        g_wires = std::move(d.wires);
        g_annotations = std::move(d.annotations);
        g_arrows = std::move(d.arrows);
        g_selectedComponent = 0;
        // The old circuit's verdict does not describe the new one; the solve after opening sets it.
        g_shortCircuit = 0;
        g_circuitStatus.clear();
        g_lastHint.clear();
    } else {
        restoreCounters(g_boardKindCounters, d.components);
        // Ids naming no wire are dropped; then no new wire may take an id the drawing uses.
        dropRefsToMissingWires(d.junctions, d.wires);
        g_boardMaxWireId = highestWireId(d.wires, d.junctions);
        g_boardComponents = std::move(d.components);
        g_boardWires = std::move(d.wires);
        g_boardWireInProgress = WireRecord{};
        g_boardJunctions = std::move(d.junctions);
        g_boardAnnotations = std::move(d.annotations);
        g_boardArrows = std::move(d.arrows);
        g_boardSelected = 0;
    }
}
