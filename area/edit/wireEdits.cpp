/*
 * Finishes, cancels, deletes and recolours wires in g_wires. Edits that change connections end in
 * analyzeCircuit, while a colour change only redraws.
 */
#include "area/edit/wireEdits.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/probes.h"
#include "area/edit/wireGeometry.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

void cancelWireInProgress() {
    g_drawingWire = 0;
    g_wireInProgressPoints.clear();
    g_wireStartTerminal.clear();
    redrawTable();
    editorHost().lockWiredSettings();
}

void finishWire(const std::string& endTerminal, int x, int y) {
    // A wire back to its own start, or one joining a pair already joined in either direction, is
    // discarded rather than stored.
    if (endTerminal == g_wireStartTerminal || wireExists(g_wireStartTerminal, endTerminal)) {
        cancelWireInProgress();
        return;
    }
    // The end anchor is appended before smoothing, so the stored polyline ends exactly on it.
    g_wireInProgressPoints.push_back({x, y});
    WireRecord wire;
    simplifyPolyline(g_wireInProgressPoints, wire.points);
    wire.colour = g_currentColour;
    wire.start = g_wireStartTerminal;
    wire.end = endTerminal;
    g_wires.append(wire);
    g_wireInProgressPoints.clear();
    analyzeCircuit();
}

int wireExists(const std::string& a, const std::string& b) {
    for (const WireRecord& w : g_wires)
        if ((w.start == a && w.end == b) || (w.start == b && w.end == a)) return 1;
    return 0;
}

int deleteWireAtPoint(int x, int y) {
    const int index = wireWithPointNear(x, y, 10);
    if (index == 0) return 0;
    g_wires.removeAt(index);
    // Removal shifts later wires down by one, so the selection is kept on the same wire: deleting
    // wire 2 turns a selection of 5 into 4, and deleting the selected wire clears it.
    if (g_selectedWire == index)
        g_selectedWire = 0;
    else if (g_selectedWire > index)
        --g_selectedWire;
    // The removed wire may have carried probe leads.
    dropStaleProbeLeads();
    editorHost().lockWiredSettings();
    analyzeCircuit();
    return 1;
}

int recolorWireAtPoint(int x, int y) {
    const int index = wireWithPointNear(x, y, 15);
    if (index == 0) return 0;
    g_wires.at(index).colour = g_currentColour;
    redrawTable();
    return 1;
}
