#include "area/edit/componentToggles.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/wiring.h"
#include "model/globals.h"
#include "platform/services.h"
#include "solver/analyzeCircuit.h"

#include <array>

namespace {

constexpr double kRestAngle = 230.8;
constexpr std::array<double, 8> kZeroErrors = {-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6};

std::string withoutIdeal(std::string id) {
    const std::string ideal = "理想";
    for (auto at = id.find(ideal); at != std::string::npos; at = id.find(ideal))
        id.erase(at, ideal.size());
    return id;
}

} // namespace

void toggleSwitch(ComponentRecord& c) {
    c.state1 = c.state1 == 0 ? 1 : 0;
}

void throwDoubleSwitch(ComponentRecord& c, int x) {
    if (x <= c.x + 103)
        c.state1 = c.state1 == 1 ? 0 : 1;
    else
        c.state1 = c.state1 == 3 ? 2 : 3;
}

void toggleLampBurnt(ComponentRecord& c) {
    c.state1 = c.state1 == 5 ? 0 : 5;
}

void toggleResistorBroken(ComponentRecord& c) {
    c.state1 = c.state1 == 0 ? 1 : 0;
}

void convertMeterVariant(ComponentRecord& meter) {
    const std::string oldId = meter.id;
    meter.id = "理想" + withoutIdeal(meter.id);
    static constexpr std::array<std::pair<Kind, Kind>, 4> kOther = {
        {{Kind::Ammeter, Kind::DoubleAmmeter},
         {Kind::DoubleAmmeter, Kind::Ammeter},
         {Kind::Voltmeter, Kind::DoubleVoltmeter},
         {Kind::DoubleVoltmeter, Kind::Voltmeter}}};
    for (auto [from, to] : kOther)
        if (meter.kind == from) {
            meter.kind = to;
            break;
        }
    const bool toDouble = meter.kind == Kind::DoubleAmmeter || meter.kind == Kind::DoubleVoltmeter;
    meter.state2 = 1;
    meter.d1 = kRestAngle;
    if (toDouble && g_manualZeroing == 1)
        meter.d1 += kZeroErrors[static_cast<std::size_t>(services().random->between(1, 8) - 1)];
    meter.d2 = 0.0;
    meter.state1 = 0;
    meter.hiddenValues = 0;
    if (meter.kind == Kind::DoubleAmmeter) meter.d3 = 3.0;
    if (meter.kind == Kind::Ammeter) meter.d3 = 1.0;
    if (meter.kind == Kind::DoubleVoltmeter) meter.d4 = 15.0;
    if (meter.kind == Kind::Voltmeter) meter.d4 = 10.0;
    if (!toDouble) editorHost().closeDialWindowOfMeter(oldId);
}

void cyclePowerVariant(ComponentRecord& supply) {
    supply.state1 = supply.state1 == 0 ? 4 : supply.state1 <= 4 ? 7 : 0;
    supply.d1 = 6.0;
    supply.state2 = 0;
    supply.d2 = 0.0;
    supply.hiddenValues = 0;
}

void toggleSelectedComponentState() {
    if (!g_components.valid(g_selectedComponent)) return;
    ComponentRecord& c = g_components.at(g_selectedComponent);
    if (c.kind == Kind::PowerSupply || c.kind == Kind::Diode) {
        // Wires name the marks ∧ and ∨, so the polarity changes only while no wire touches the part.
        if (componentHasWire(c.id)) return;
        c.state2 = c.state2 == 0 ? 1 : 0;
        editorHost().showContactText(c.state2 == 0 ? "┼" : "─");
        redrawTable();
        return;
    }
    if (c.kind == Kind::Lamp || c.kind == Kind::TemperatureLamp)
        toggleLampBurnt(c);
    else if (c.kind == Kind::Resistor)
        toggleResistorBroken(c);
    else
        return;
    editorHost().refreshSettingsPanel(g_selectedComponent);
    analyzeCircuit();
}

void onContactEditLeftUp() {
    toggleSelectedComponentState();
}
