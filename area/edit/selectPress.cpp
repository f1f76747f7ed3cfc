/*
 * Starts a press with the select tool by trying targets in a fixed order: a carried probe is put
 * down, then an arrow, an annotation, a multimeter probe, a wire and last the topmost component
 * under the point. Each hit stores what was grabbed and its starting place in the shared gesture
 * globals, then returns so later tests never see the press. A grabbed component yields its
 * rheostat slider, one of its bench clips or its whole body. For a clip or a body, the wires that
 * must follow are collected into g_wiresFromTerminal, g_wiresToTerminal and
 * g_looseWiresAtTerminal.
 */
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "area/edit/wireSelection.h"
#include "area/geometry/componentGeometry.h"
#include "model/componentFields.h"
#include "model/globals.h"

namespace {

// The grabbed part of a component: its slider, one of its clips or the whole component.
void grabComponent(int index, int x, int y) {
    editorHost().refreshSettingsPanel(index);
    const ComponentRecord& c = g_components.at(index);
    g_grabbedComponent = index;
    if (rheostatSliderContains(c, x, y)) {
        g_sliderDragged = 1;
        // The offset is taken from the slider's drawn x, so the slider keeps the same spot under
        // the pointer instead of jumping to it.
        g_grabOffsetX = x - (c.x + rheostatSliderX(sliderPercent(c)));
        return;
    }
    // benchClipAt gives 0 for no clip, so this branch runs only for clip 1 or 2.
    if (const int clip = benchClipAt(c, x, y)) {
        (clip == 1 ? g_firstClipDragged : g_secondClipDragged) = 1;
        g_grabX = clip == 1 ? firstClipX(c) : secondClipX(c);
        g_grabOffsetX = x - (c.x + g_grabX);
        // Only the wires on the moved clip's own terminal (the id plus its mark) are collected,
        // not those of the whole bench.
        collectWiresAtTerminal(c.id + (clip == 1 ? "∧" : "∨"), g_wiresFromTerminal, g_wiresToTerminal,
                               g_looseWiresAtTerminal);
        g_probeLeadsDirty = 1;
        return;
    }
    g_draggingComponent = 1;
    g_grabX = c.x;
    g_grabY = c.y;
    if (index == g_multimeterIndex) return; // its probes stay where they rest
    collectComponentWires(c.id, g_wiresFromTerminal, g_wiresToTerminal, g_looseWiresAtTerminal);
    const std::string id = c.id;
    // Probe tips resting on any terminal of this component are remembered so they can move with
    // it; remembering any marks the leads for redrawing.
    if (rememberTipsOn([&](const std::string& t) { return componentNameOfTerminal(t) == id; }))
        g_probeLeadsDirty = 1;
}

} // namespace

void selectToolPress(int x, int y) {
    g_selectPressActive = 1;
    g_pressX = x;
    g_pressY = y;
    if (g_carriedProbe != 0) {
        putDownProbe(x, y);
        return;
    }
    if ((g_grabbedArrow = hitTestArrow(x, y)) != 0) {
        g_grabX = g_arrows.at(g_grabbedArrow).tailX;
        g_grabY = g_arrows.at(g_grabbedArrow).tailY;
        return;
    }
    if ((g_grabbedAnnotation = hitTestAnnotation(x, y)) != 0) {
        g_grabX = g_annotations.at(g_grabbedAnnotation).x;
        g_grabY = g_annotations.at(g_grabbedAnnotation).y;
        return;
    }
    if (g_components.valid(g_multimeterIndex)) {
        if (const int probe = hitTestProbe(g_multimeterIndex, x, y)) {
            pickUpProbe(probe, x, y);
            return;
        }
    }
    const int selectedBefore = g_selectedWire;
    const bool onWire = hitTestWire(x, y, g_selectedWire, g_wireEndGrabbed, g_wireBendGrabbed) == 1;
    // Redraws only when the selection changed or a bend point was grabbed, not on every press.
    if (g_selectedWire != selectedBefore || g_wireBendGrabbed != 0) redrawTable();
    if (onWire) return;
    if (const int index = topComponentAt(x, y)) grabComponent(index, x, y);
}
