/*
 * Finds the wires fixed to a component or to one terminal, skipping probe leads, and sorts them
 * into three lists by how a move reshapes them. Wires leaving for elsewhere stretch at their
 * start, and wires arriving stretch at their end. Wires with both ends on the moved thing, or with
 * a loose end, shift whole. Moving rewrites each listed wire's points by index, skipping indexes
 * no longer valid, and carries along multimeter tips on the terminal.
 */
#include "area/edit/attachedWires.h"

#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "area/edit/wireGeometry.h"
#include "model/globals.h"

namespace {

AttachedWire attached(int index, const WireRecord& w) {
    return {index, w.points, w.start, w.end};
}

void clearLists(AttachedWires& a, AttachedWires& b, AttachedWires& c) {
    a.clear();
    b.clear();
    c.clear();
}

void rewrite(const AttachedWires& list, auto shape) {
    for (const AttachedWire& a : list)
        if (g_wires.valid(a.index)) g_wires.at(a.index).points = shape(a.points);
}

} // namespace

void collectComponentWires(const std::string& id, AttachedWires& fromList, AttachedWires& toList,
                           AttachedWires& looseList) {
    clearLists(fromList, toList, looseList);
    // Wires are numbered from 1 to count.
    for (int i = 1; i <= g_wires.count(); ++i) {
        const WireRecord& w = g_wires.at(i);
        if (isProbeLead(w)) continue;
        const std::string start = componentNameOfTerminal(w.start), end = componentNameOfTerminal(w.end);
        // The order of tests matters: a wire with both ends on this component is loose and moves
        // whole before the from and to tests see it. A wire whose other end is empty is also
        // loose.
        if (start == id && end == start)
            looseList.push_back(attached(i, w));
        else if (start == id && !w.end.empty())
            fromList.push_back(attached(i, w));
        else if (end == id && !w.start.empty())
            toList.push_back(attached(i, w));
        else if ((start == id && w.end.empty()) || (end == id && w.start.empty()))
            looseList.push_back(attached(i, w));
    }
}

void collectWiresAtTerminal(const std::string& terminal, AttachedWires& fromList, AttachedWires& toList,
                            AttachedWires& looseList) {
    clearLists(fromList, toList, looseList);
    for (int i = 1; i <= g_wires.count(); ++i) {
        const WireRecord& w = g_wires.at(i);
        if (isProbeLead(w)) continue;
        if (w.start == terminal) {
            // A wire from the terminal back to the same terminal, or with an empty end, moves
            // whole.
            const bool otherOnPart = !w.end.empty() && w.end != terminal;
            (otherOnPart ? fromList : looseList).push_back(attached(i, w));
        } else if (w.end == terminal) {
            (w.start.empty() ? looseList : toList).push_back(attached(i, w));
        }
    }
}

namespace {
void offsetWires(const AttachedWires& fromList, const AttachedWires& toList, const AttachedWires& looseList,
                 int dx, int dy) {
    rewrite(looseList, [&](const std::vector<Point>& p) { return offsetPolyline(p, dx, dy); });
    rewrite(fromList, [&](const std::vector<Point>& p) { return stretchPolyline(p, true, dx, dy); });
    rewrite(toList, [&](const std::vector<Point>& p) { return stretchPolyline(p, false, dx, dy); });
}

void rememberTipsOnTerminal(const std::string& terminal) {
    // Tips are remembered only while the multimeter index is valid.
    if (g_components.valid(g_multimeterIndex))
        rememberTipsOn([&](const std::string& target) { return target == terminal; });
}
} // namespace

void offsetAttachedWires(int dx, int dy) {
    offsetWires(g_wiresFromTerminal, g_wiresToTerminal, g_looseWiresAtTerminal, dx, dy);
}

void updateProbeLeads(const std::string& terminal, int dx) {
    // Tips on the terminal are remembered only when flagged dirty. The flag is then cleared, so
    // later steps of the drag just move the remembered tips.
    if (g_probeLeadsDirty == 1) rememberTipsOnTerminal(terminal);
    g_probeLeadsDirty = 0;
    // These moves are horizontal only: tips and wires get dx with zero dy.
    moveRidingTips(dx, 0);
    offsetAttachedWires(dx, 0);
}

void carryWiresAtTerminal(const std::string& terminal, int dx) {
    AttachedWires fromList, toList, looseList;
    collectWiresAtTerminal(terminal, fromList, toList, looseList);
    // Unlike updateProbeLeads, this collects the wires and tips afresh on each call instead of
    // using the lists kept from a drag.
    rememberTipsOnTerminal(terminal);
    moveRidingTips(dx, 0);
    offsetWires(fromList, toList, looseList, dx, 0);
}
