#include "area/edit/canvasHandlers.h"
#include "area/edit/componentToggles.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/wiring.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

namespace {

enum class Outcome { NotApplied, Solve, Redraw, Continue };

bool onHeater(const ComponentRecord& flask, int x, int y) {
    return x >= flask.x + kFlaskHeaterLeft && x <= flask.x + kFlaskHeaterRight &&
           y >= flask.y + kFlaskHeaterTop && y <= flask.y + kFlaskHeaterBottom;
}

// What a double-click does to the component at index; Solve and Redraw end the search.
Outcome operate(int index, int x, int y) {
    ComponentRecord& c = g_components.at(index);
    const Kind kind = c.kind;
    if (kind == Kind::Switch) {
        toggleSwitch(c);
        return Outcome::Solve;
    }
    if (kind == Kind::DoubleThrow) {
        throwDoubleSwitch(c, x);
        return Outcome::Solve;
    }
    if (kind == Kind::Lamp || kind == Kind::TemperatureLamp) {
        toggleLampBurnt(c);
        return Outcome::Solve;
    }
    if (kind == Kind::Resistor) {
        toggleResistorBroken(c);
        return Outcome::Solve;
    }
    if ((kind == Kind::Ammeter || kind == Kind::DoubleAmmeter || kind == Kind::Voltmeter ||
         kind == Kind::DoubleVoltmeter) &&
        !componentHasWire(c.id)) {
        convertMeterVariant(c);
        return Outcome::Redraw;
    }
    if (kind == Kind::PowerSupply && !componentHasWire(c.id)) {
        cyclePowerVariant(c);
        return Outcome::Redraw;
    }
    if (kind == Kind::HeatingFlask && onHeater(c, x, y)) {
        // The dialog edits the selected component: make sure that is this flask.
        if (g_selectedComponent != index) editorHost().refreshSettingsPanel(index);
        editorHost().openParameterDialog("修改电阻值");
        return Outcome::Continue;
    }
    return Outcome::NotApplied;
}

void operateComponentAt(int x, int y) {
    for (int i = 1; i <= g_components.count(); ++i) {
        if (!hitTestComponent(i, x, y)) continue;
        const Outcome outcome = operate(i, x, y);
        if (outcome == Outcome::Solve) {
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
    if (g_currentTool.empty() && g_drawingWire == 0) {
        operateComponentAt(x, y);
    } else if (g_currentTool == "删除元件及导线" && g_deleteHit == 0) {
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
