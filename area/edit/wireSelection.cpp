/*
 * Resolves a select press against the table's wires. When a wire is already selected, a press
 * within 15 pixels of one of its ends grabs that end, and the wire is then detached from its
 * terminal or deleted. A press within 10 pixels of one of its points grabs that point as a bend.
 * Either grab copies the points into g_wireDragPoints for the drag. Otherwise, or when the
 * selected wire is missed, the first wire with a point within 10 pixels becomes the selection.
 */
#include "area/edit/wireSelection.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/probes.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

namespace {

constexpr int kEndReach = 15;
constexpr int kPointReach = 10;

// BothFree means neither end is on a terminal: nothing is grabbed, and the press goes on to the
// general search.
enum class EndGrab { None, Grabbed, Deleted, BothFree };

// The press is near the end of S that `here` names (its terminal text); `there` is the other end.
EndGrab grabEnd(int wireIndex, bool atStart, int& selectedWire, int& endGrabbed) {
    WireRecord& s = g_wires.at(wireIndex);
    std::string& here = atStart ? s.start : s.end;
    const std::string& there = atStart ? s.end : s.start;
    if (here.empty() && there.empty()) return EndGrab::BothFree;
    // Detaching a connected end changes the circuit, so the circuit is re-solved.
    if (!here.empty() && !there.empty()) {
        here.clear();
        g_wireDragPoints = s.points;
        endGrabbed = 1;
        editorHost().lockWiredSettings();
        analyzeCircuit();
        return EndGrab::Grabbed;
    }
    if (here.empty()) { // already free: nothing electrical changes
        g_wireDragPoints = s.points;
        endGrabbed = 1;
        return EndGrab::Grabbed;
    }
    // Taken off its only terminal, the wire would hang from nothing: it goes.
    g_wires.removeAt(wireIndex);
    selectedWire = 0;
    endGrabbed = 0;
    // The circuit is re-solved only when probe leads went with the wire; otherwise the table is
    // only redrawn.
    const bool leadsDropped = dropStaleProbeLeads();
    editorHost().lockWiredSettings();
    if (leadsDropped)
        analyzeCircuit();
    else
        redrawTable();
    return EndGrab::Deleted;
}

} // namespace

int hitTestWire(int x, int y, int& selectedWire, int& endGrabbed, int& bendGrabbed) {
    if (g_wires.valid(selectedWire) && !g_wires.at(selectedWire).points.empty()) {
        const std::vector<Point>& points = g_wires.at(selectedWire).points;
        int fx = 0, fy = 0, ex = 0, ey = 0;
        pointListEnds(points, fx, fy, ex, ey);
        EndGrab grab = EndGrab::None;
        // The start end is tested first, so it wins when both ends lie within reach.
        if (isNear({fx, fy}, x, y, kEndReach))
            grab = grabEnd(selectedWire, true, selectedWire, endGrabbed);
        else if (isNear({ex, ey}, x, y, kEndReach))
            grab = grabEnd(selectedWire, false, selectedWire, endGrabbed);
        if (grab == EndGrab::Grabbed || grab == EndGrab::Deleted) return 1;
        // In the BothFree case, neither the point test nor the deselect runs, so the selection
        // stands unless the search below replaces it.
        if (grab == EndGrab::None) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (!isNear(points[i], x, y, kPointReach)) continue;
                // Stored 1-based so that 0 can mean no bend grabbed.
                bendGrabbed = static_cast<int>(i) + 1;
                g_wireDragPoints = points;
                return 1;
            }
            selectedWire = 0;
        }
    }
    const int found = wireWithPointNear(x, y, kPointReach);
    // A miss leaves selectedWire as it is: 0 after a deselect, but the old wire in the BothFree
    // case.
    if (found != 0) selectedWire = found;
    return found != 0 ? 1 : 0;
}
