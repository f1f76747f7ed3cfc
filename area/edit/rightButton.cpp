/*
 * Handles the right mouse button on the display canvas. A right press first drops any wire
 * selection. It then either abandons a wire being drawn with the wire tool or switches to the
 * select tool. A right release, under the select tool with no wire in progress, takes the first
 * component in list order that is one of the six window kinds and lies under the point, and opens
 * or toggles what that kind shows.
 */
#include "area/edit/canvasHandlers.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "model/componentFields.h"
#include "model/globals.h"

#include <array>

namespace {

// Only these kinds react to a right release; a hit on any other component is ignored by the search
// below.
constexpr std::array<Kind, 6> kWindowKinds = {Kind::ResistanceBox,   Kind::Galvanometer, Kind::DoubleAmmeter,
                                              Kind::DoubleVoltmeter, Kind::Multimeter,   Kind::HeatingFlask};

bool hasWindow(const ComponentRecord& c) {
    for (auto kind : kWindowKinds)
        if (c.kind == kind) return true;
    return false;
}

} // namespace

void onDisplayCanvasRightDown(int, int) {
    if (g_selectedWire != 0) {
        g_selectedWire = 0;
        redrawTable();
    }
    // Only a wire actually in progress under the wire tool is cancelled; every other right press,
    // including one with the wire tool idle, falls through to the select tool.
    if (g_drawingWire == 1 && g_currentTool.is(ToolType::Wire)) {
        g_drawingWire = 0;
        g_wireStartTerminal.clear();
        g_wireInProgressPoints.clear();
        g_wireStartPositive = 0;
        editorHost().lockWiredSettings();
        redrawTable();
    } else {
        useSelectTool();
    }
}

void onDisplayCanvasRightUp(int x, int y) {
    if (!g_currentTool.is(ToolType::Select) || g_drawingWire == 1) return;
    int index = 0;
    // The loop stops at the first hit because index turns nonzero; components are 1-based, so 0
    // means none was found.
    for (int i = 1; i <= g_components.count() && index == 0; ++i)
        if (hasWindow(g_components.at(i)) && hitTestComponent(i, x, y)) index = i;
    if (index == 0) return;
    editorHost().refreshSettingsPanel(index);
    ComponentRecord& c = g_components.at(index);
    if (c.kind == Kind::ResistanceBox) {
        editorHost().toggleResistanceBoxWindow(c);
    } else if (c.kind == Kind::Multimeter) {
        editorHost().showMultimeterWindow();
    } else if (c.kind == Kind::HeatingFlask) {
        // The flask has no window: its callout flag flips, and any nonzero value becomes 0.
        calloutShown(c) = calloutShown(c) == 0 ? 1 : 0;
        redrawTable();
    } else {
        editorHost().showMeterDial(c);
    }
    editorHost().lockWiredSettings();
}
