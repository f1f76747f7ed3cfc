/*
 * Carries out the state changes that a double-click or the contact box makes on a component
 * record. These are flips of switch, lamp and resistor fields, turning a meter between its single-
 * and double-range kinds with a fresh zero position, and cycling the power supply's variant. Only
 * toggleSelectedComponentState finds its record itself, as the selected one in g_components, and
 * follows up by redrawing or re-solving. The other functions change the record they are given,
 * convertMeterVariant also closing a dial window, and leave the redraw and the solve to their
 * caller.
 */
#include "area/edit/componentToggles.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/wiring.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

#include <array>

namespace {

constexpr double kRestAngle = 230.8;
// Offsets added to the rest angle; one of the eight is drawn at random when a double-range meter
// needs manual zeroing.
constexpr std::array<double, 8> kZeroErrors = {-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};

std::string withoutIdeal(std::string id) {
    const std::string ideal = "理想";
    // Removes every occurrence, so a meter converted twice still carries the prefix once; the
    // search restarts from the front after each erase.
    for (auto at = id.find(ideal); at != std::string::npos; at = id.find(ideal))
        id.erase(at, ideal.size());
    return id;
}

} // namespace

void toggleSwitch(ComponentRecord& c) {
    switchClosed(c) = switchClosed(c) == 0 ? 1 : 0;
}

void throwDoubleSwitch(ComponentRecord& c, int x) {
    // A hit up to 103 pixels right of the left edge is the left side, flipping between positions 0
    // and 1; farther right flips between 2 and 3. A position from the other pair is replaced, so
    // position 0 hit on the right becomes 3.
    if (x <= c.x + 103)
        throwPosition(c) = throwPosition(c) == 1 ? 0 : 1;
    else
        throwPosition(c) = throwPosition(c) == 3 ? 2 : 3;
}

void toggleLampBurnt(ComponentRecord& c) {
    lampState(c) = lampState(c) == 5 ? 0 : 5;
}

void toggleResistorBroken(ComponentRecord& c) {
    resistorBroken(c) = resistorBroken(c) == 0 ? 1 : 0;
}

void convertMeterVariant(ComponentRecord& meter) {
    // The old id is kept because the id gains the ideal prefix below, and the dial window to close
    // is found by the old one.
    const std::string oldId = meter.id;
    meter.id = "理想" + withoutIdeal(meter.id);
    static constexpr std::array<std::pair<Kind, Kind>, 4> kOther = {
        {{Kind::Ammeter, Kind::DoubleAmmeter},
         {Kind::DoubleAmmeter, Kind::Ammeter},
         {Kind::Voltmeter, Kind::DoubleVoltmeter},
         {Kind::DoubleVoltmeter, Kind::Voltmeter}}};
    // Swaps the kind for its partner; a kind not in the table keeps its kind but still gets the
    // reset below.
    for (auto [from, to] : kOther)
        if (meter.kind == from) {
            meter.kind = to;
            break;
        }
    const bool toDouble = meter.kind == Kind::DoubleAmmeter || meter.kind == Kind::DoubleVoltmeter;
    zeroScrewFrame(meter) = 1;
    needleRest(meter) = kRestAngle;
    if (toDouble && g_manualZeroing == 1)
        needleRest(meter) += kZeroErrors[static_cast<std::size_t>(services().random->between(1, 8) - 1)];
    resistanceOhms(meter) = 0.0;
    positiveInUse(meter) = 0;
    meter.hiddenValues = 0;
    if (meter.kind == Kind::DoubleAmmeter) currentRange(meter) = 3.0;
    if (meter.kind == Kind::Ammeter) currentRange(meter) = 1.0;
    if (meter.kind == Kind::DoubleVoltmeter) voltageRange(meter) = 15.0;
    if (meter.kind == Kind::Voltmeter) voltageRange(meter) = 10.0;
    if (!toDouble) editorHost().closeDialWindowOfMeter(oldId);
}

void cyclePowerVariant(ComponentRecord& supply) {
    // Variant 0 goes to 4, any variant up to 4 other than 0 (negatives included) goes to 7, and
    // anything above 4 goes back to 0.
    supplyVariant(supply) = supplyVariant(supply) == 0 ? 4 : supplyVariant(supply) <= 4 ? 7 : 0;
    supplySetVolts(supply) = 6.0;
    polarity(supply) = 0;
    resistanceOhms(supply) = 0.0;
    supply.hiddenValues = 0;
}

void toggleSelectedComponentState() {
    if (!g_components.valid(g_selectedComponent)) return;
    ComponentRecord& c = g_components.at(g_selectedComponent);
    if (c.kind == Kind::PowerSupply || c.kind == Kind::Diode) {
        // Wires name the marks ∧ and ∨, so the polarity changes only while no wire touches the part.
        if (componentHasWire(c.id)) return;
        polarity(c) = polarity(c) == 0 ? 1 : 0;
        // The contact box shows ┼ for polarity 0 and ─ for 1; only a redraw follows, with no
        // solve.
        editorHost().showContactText(polarity(c) == 0 ? "┼" : "─");
        redrawTable();
        return;
    }
    if (c.kind == Kind::Lamp || c.kind == Kind::TemperatureLamp)
        toggleLampBurnt(c);
    else if (c.kind == Kind::Resistor)
        toggleResistorBroken(c);
    else
        return;
    // Only a lamp or resistor change reaches here; the panel is refreshed and the circuit solved
    // again.
    editorHost().refreshSettingsPanel(g_selectedComponent);
    analyzeCircuit();
}

void onContactEditLeftUp() {
    toggleSelectedComponentState();
}
