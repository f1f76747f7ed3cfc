/*
 * Removes a component from g_components together with the wires on its terminals and the windows
 * open on it. It also fixes the indices that other globals hold into the collection. When the last
 * component goes, clearComponentsOfExperiment resets the experiment model and the gesture state,
 * then puts back the annotations and arrows it copied beforehand.
 */
#include "area/edit/deleteComponent.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/edit/terminalHitTest.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

namespace {

void resetCounter(Kind kind) {
    g_kindCounters[static_cast<std::size_t>(kindCounterSlot(kind))] = 0;
}

void closeWindowsOf(const std::string& id) {
    // Each window closes only when it shows this id; the dial windows also need their open flag
    // set to 1.
    if (g_dialWindow1Open == 1 && g_dialWindow1Meter == id) editorHost().closeDialWindow(1);
    if (g_dialWindow2Open == 1 && g_dialWindow2Meter == id) editorHost().closeDialWindow(2);
    if (g_resBoxId == id) editorHost().closeResistanceBoxWindow();
}

// Indices held elsewhere follow the records behind the deleted one.
void shiftIndex(int& held, int deleted) {
    if (held > deleted) --held;
}

} // namespace

void clearComponentsOfExperiment() {
    const auto annotations = g_annotations;
    const auto arrows = g_arrows;
    editorHost().closeDialWindow(1);
    editorHost().closeDialWindow(2);
    editorHost().closeResistanceBoxWindow();
    editorHost().closeMultimeterWindow();
    services().sound->stopBell();
    resetExperimentModel();
    resetGestureState();
    forgetRidingTips();
    g_annotations = annotations;
    g_arrows = arrows;
    editorHost().clearSettingsPanel();
    redrawTable();
}

void deleteComponent(int index) {
    if (!g_components.valid(index)) return;
    const std::string id = g_components.at(index).id;
    const Kind kind = g_components.at(index).kind;

    // Every wire whose start or end terminal belongs to this component is erased.
    std::erase_if(g_wires.items(), [&](const WireRecord& w) {
        return componentNameOfTerminal(w.start) == id || componentNameOfTerminal(w.end) == id;
    });
    // Wire indices shift after the erase, so no wire stays selected.
    g_selectedWire = 0;
    closeWindowsOf(id);
    // A deleted multimeter clears its index, any carried probe and its counter; the equality test
    // has to come before the shift.
    if (g_multimeterIndex == index) {
        g_multimeterIndex = 0;
        g_carriedProbe = 0;
        resetCounter(Kind::Multimeter);
        editorHost().closeMultimeterWindow();
    }
    // Records after the deleted one move down one in removeAt: a multimeter at 5 with 3 deleted is
    // then at 4.
    shiftIndex(g_multimeterIndex, index);
    if (g_selectedComponent == index) {
        g_selectedComponent = 0;
        editorHost().clearSettingsPanel();
    }
    shiftIndex(g_selectedComponent, index);
    // Deleting one of these kinds restarts that kind's counter at 0.
    if (kind == Kind::PowerSupply) resetCounter(Kind::PowerSupply);
    if (kind == Kind::Diode) resetCounter(Kind::Diode);
    if (kind == Kind::TemperatureLamp) {
        g_temperatureLampPresent = 0;
        resetCounter(Kind::TemperatureLamp);
    }
    g_components.removeAt(index);

    // The full clear redraws on its own, so the lock and the solve are skipped.
    if (g_components.empty()) {
        clearComponentsOfExperiment();
        usePowerTool();
        return;
    }
    editorHost().lockWiredSettings();
    analyzeCircuit();
}
