/*
 * Ends a left-button gesture. The release first clears every press-time flag, then finishes the
 * one gesture that was running: it appends a drawn arrow, lets go of an arrow, annotation or
 * component (emptying the attached-wire lists), ends a bend drag, or drops a dragged wire end. The
 * press handler also calls it when a release went missing. Dropping a wire end may join it to a
 * terminal, refuse it, or pull it back from a meter face or probe tip. After that, short free
 * wires and stale probe leads are pruned, and the circuit is re-solved only if its connections
 * changed.
 */
#include "area/edit/arrows.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/doubleRangeMeters.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "area/edit/wireEdits.h"
#include "model/globals.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

#include <cstdlib>

namespace {

constexpr int kMeterPullOut = 80;  // a refused wire is pulled this far out of the meter's face
constexpr int kProbePullBack = 30; // and this far back from a probe tip
// Applies to each axis separately in removeShortFreeWires.
constexpr int kShortFreeWire = 70;

// Free-ended wires whose ends lie closer than 70 pixels in both directions are dropped; a wire
// left without points (all pulled away) goes too. True when any went.
bool removeShortFreeWires() {
    return std::erase_if(g_wires.items(), [](const WireRecord& w) {
               // A wire joined at both ends is never dropped here, however short.
               if (!w.start.empty() && !w.end.empty()) return false;
               if (w.points.empty()) return true;
               // For example, a free wire from (100,100) to (160,130) is dropped because 60 and 30
               // are both under 70, while one ending at (180,130) is kept because 80 is not.
               return std::abs(w.points.front().x - w.points.back().x) < kShortFreeWire &&
                      std::abs(w.points.front().y - w.points.back().y) < kShortFreeWire;
           }) > 0;
}

// A wire end dropped at (x, y): onto a terminal (re-solves), free where it was, or deleted.
void dropWireEnd(int x, int y) {
    const int index = g_selectedWire;
    bool deleted = false, probeNotice = false;
    int target = 0;
    if (g_wires.valid(index) && !g_wires.at(index).points.empty()) {
        WireRecord& wire = g_wires.at(index);
        // The end whose terminal is empty is taken as the dragged one; the other end keeps its
        // terminal, held in fixed.
        const bool startDragged = wire.start.empty();
        const std::string fixed = startDragged ? wire.end : wire.start;
        const Point dragged = startDragged ? wire.points.front() : wire.points.back();
        bool refused = false;
        const auto hit = terminalUnderPoint(x, y);
        if (hit) {
            // A drop is refused when it lands back on the wire's own fixed terminal, or when a
            // wire between the two terminals already exists.
            refused = hit->text == fixed || wireExists(fixed, hit->text) == 1;
            ComponentRecord& part = g_components.at(hit->component);
            // A terminal numbered 0, or any terminal of a part that is not a double-range meter,
            // takes the wire unless it was refused.
            if (!isDoubleRangeMeter(part) || hit->number == 0) {
                if (!refused) target = hit->component;
            } else if (positiveTerminalFree(part, hit->number)) {
                if (!refused) {
                    usePositiveTerminal(part, hit->number);
                    target = hit->component;
                }
            } else {
                // The positive terminal is already taken, so the wire's points within 80 pixels of
                // that terminal's face point are cut away. Refusal is then cleared, which leaves
                // the wire free instead of deleting it.
                const int faceX = part.x + (hit->number == 1 ? 67 : 97), faceY = part.y + 131;
                removePointsNear(wire.points, faceX, faceY, kMeterPullOut);
                refused = false;
            }
        }
        // A wire that joined nothing is deleted when it was refused or when its fixed end is on a
        // multimeter terminal.
        if (target == 0 && (refused || fixed.find(kMultimeterId) != std::string::npos)) {
            g_wires.removeAt(index);
            deleted = true;
        } else if (target != 0) {
            (startDragged ? wire.start : wire.end) = hit->text;
            // The terminal's anchor is added at the dragged end so the polyline reaches the
            // terminal it is now joined to.
            if (startDragged)
                wire.points.insert(wire.points.begin(), hit->anchor);
            else
                wire.points.push_back(hit->anchor);
            editorHost().refreshSettingsPanel(target);
        }
        // This applies only when the end fell on no terminal. It uses the end's position before
        // the release: if that lies within 15 pixels of a probe tip, the points within 30 pixels
        // of the tip are removed and a notice is shown.
        if (!deleted && !hit) {
            if (const int probe = probeTipNear(dragged.x, dragged.y, 15)) {
                const Point tip = *probeTip(probe);
                removePointsNear(g_wires.at(index).points, tip.x, tip.y, kProbePullBack);
                probeNotice = true;
            }
        }
    }
    // The selection and drag copy are cleared even when the wire index was not valid.
    g_wireEndGrabbed = 0;
    g_selectedWire = 0;
    g_wireDragPoints.clear();
    removeShortFreeWires();
    const bool leadsDropped = dropStaleProbeLeads();
    editorHost().lockWiredSettings();
    // The circuit is re-solved only when a terminal was joined or probe leads went; a deleted,
    // freed or pulled-back wire only redraws.
    if (target != 0 || leadsDropped)
        analyzeCircuit();
    else
        redrawTable();
    // The notice comes after the redraw or re-solve, so the table already shows the pulled-back
    // wire.
    if (probeNotice) services().messages->inform("提示：", kWireToProbeNotice, MessageIcon::None);
}

} // namespace

void onDisplayCanvasLeftUp(int x, int y) {
    // These flags are cleared before the branches, so every branch, including the early return,
    // leaves them 0.
    g_selectPressActive = g_probeLeadsDirty = g_sliderDragged = 0;
    g_firstClipDragged = g_secondClipDragged = 0;
    g_arrowPressActive = 0;
    g_grabbedComponent = 0;
    // Tips that rode along with a dragged part stop riding at the release.
    forgetRidingTips();
    // Only one branch runs, in this order, so a state that still held two flags would end only the
    // first.
    if (g_drawingArrow == 1) {
        g_drawingArrow = 0;
        appendArrow(x, y);
    } else if (g_grabbedArrow > 0) {
        g_grabbedArrow = 0;
    } else if (g_grabbedAnnotation > 0) {
        g_grabbedAnnotation = 0;
    } else if (g_draggingComponent == 1) {
        g_draggingComponent = 0;
        g_looseWiresAtTerminal.clear();
        g_wiresFromTerminal.clear();
        g_wiresToTerminal.clear();
    } else if (g_wireEndGrabbed != 1) {
        // This is reached when no wire end is grabbed; a bend grabbed at the press is let go here.
        if (g_wireBendGrabbed > 0) {
            g_wireBendGrabbed = 0;
            g_wireDragPoints.clear();
            // A bend pressed but never moved keeps its wire selected. Only a real drag clears the
            // selection.
            if (g_wireBendDragged == 1) {
                g_wireBendDragged = 0;
                g_selectedWire = 0;
                redrawTable(); // the moved wire's handles go with its selection
            }
        }
    } else {
        // dropWireEnd does its own settings lock and its own redraw or re-solve, so it returns
        // before the shared tail.
        dropWireEnd(x, y);
        return;
    }
    // Clip drags fill the lists too; nothing may outlive the gesture.
    g_looseWiresAtTerminal.clear();
    g_wiresFromTerminal.clear();
    g_wiresToTerminal.clear();
    editorHost().lockWiredSettings();
}
