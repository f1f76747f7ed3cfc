/*
 * Handles a double-click on the canvas. With the select tool, and no wire being drawn, components
 * are tried in index order. The first one hit whose operation applies is changed through the
 * toggles or the parameter dialog, then solved again or redrawn. With the delete tool on an empty
 * place, and after a Yes, all wires, annotations and arrows are removed and the circuit solved
 * again. Every path except a No ends by locking the wired settings.
 */
#include "area/edit/canvasHandlers.h"
#include "area/edit/componentToggles.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/wiring.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

namespace {

// NotApplied and Continue let the search go on to later components; Solve re-solves and Redraw
// only redraws.
enum class Outcome { NotApplied, Solve, Redraw, Continue };

bool onHeater(const ComponentRecord& flask, int x, int y) {
    // The heater is a rectangle offset from the flask's top-left, with its edges counted as
    // inside.
    return x >= flask.x + kFlaskHeaterLeft && x <= flask.x + kFlaskHeaterRight &&
           y >= flask.y + kFlaskHeaterTop && y <= flask.y + kFlaskHeaterBottom;
}

// What a double-click does to the component at index; Solve and Redraw end the search.
Outcome operate(int index, int x, int y) {
    ComponentRecord& c = g_components.at(index);
    switch (c.kind) {
    case Kind::Switch:
        toggleSwitch(c);
        return Outcome::Solve;
    case Kind::DoubleThrow:
        throwDoubleSwitch(c, x);
        return Outcome::Solve;
    case Kind::Lamp:
    case Kind::TemperatureLamp:
        toggleLampBurnt(c);
        return Outcome::Solve;
    case Kind::Resistor:
        toggleResistorBroken(c);
        return Outcome::Solve;
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        if (componentHasWire(c.id)) return Outcome::NotApplied;
        convertMeterVariant(c);
        return Outcome::Redraw;
    case Kind::PowerSupply:
        if (componentHasWire(c.id)) return Outcome::NotApplied;
        cyclePowerVariant(c);
        return Outcome::Redraw;
    case Kind::HeatingFlask:
        if (!onHeater(c, x, y)) return Outcome::NotApplied;
        // The dialog edits the selected component: make sure that is this flask.
        if (g_selectedComponent != index) editorHost().refreshSettingsPanel(index);
        editorHost().openParameterDialog("修改电阻值");
        // Continue applies no solve or redraw here and lets the loop go on to later components
        // under the point.
        return Outcome::Continue;
    case Kind::Bell:
    case Kind::ResistanceBox:
    case Kind::Rheostat:
    case Kind::Motor:
    case Kind::Galvanometer:
    case Kind::Multimeter:
    case Kind::Diode:
    case Kind::BindingPost:
    case Kind::TestBench:
        return Outcome::NotApplied;
    }
    // Reached only for a kind value outside the named cases.
    return Outcome::NotApplied;
}

void operateComponentAt(int x, int y) {
    // Indices run from 1. The first Solve or Redraw ends the loop, so later components under the
    // same point are left alone.
    for (int i = 1; i <= g_components.count(); ++i) {
        if (!hitTestComponent(i, x, y)) continue;
        const Outcome outcome = operate(i, x, y);
        if (outcome == Outcome::Solve) {
            // Solve refreshes the panel before solving; Redraw redraws first and refreshes after.
            editorHost().refreshSettingsPanel(i);
            analyzeCircuit();
            return;
        }
        if (outcome == Outcome::Redraw) {
            redrawTable();
            editorHost().refreshSettingsPanel(i);
            return;
        }
    }
}

} // namespace

void onDisplayCanvasDoubleClick(int x, int y) {
    // A wire being drawn blocks operating components; with the delete tool, g_deleteHit 0 is the
    // empty-place case.
    if (g_currentTool.is(ToolType::Select) && g_drawingWire == 0) {
        operateComponentAt(x, y);
    } else if (g_currentTool.is(ToolType::Delete) && g_deleteHit == 0) {
        // One double-click would take every wire of a lesson: asked first, No the default.
        if (!services().messages->askYesNo("提示：", kConfirmClearTable, DefaultButton::No)) return;
        g_wires.clear();
        g_annotations.clear();
        g_arrows.clear();
        g_selectedWire = 0;
        editorHost().lockWiredSettings();
        analyzeCircuit();
        return;
    }
    editorHost().lockWiredSettings();
}
