/*
 * Renames components and switches their category. changeComponentId is the single path to a new
 * id: it rewrites wire ends, the dial-window and resistance-box globals, then the record. The
 * switches below call it before they change the kind. changeCategory dispatches on the selected
 * component's kind to a supply, meter or lamp switch. Each switch returns false and changes
 * nothing when the choice does not apply, and the panel is refreshed either way.
 */
#include "properties/meterIdentity.h"

#include "area/edit/componentFactory.h"
#include "area/geometry/testBenchGeometry.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "properties/dialWindows.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanel.h"

namespace {

constexpr std::string_view kIdeal = "理想";

std::string withoutIdeal(std::string id) {
    // Searches again from the start after each erase, so every occurrence is removed, including a
    // doubled prefix.
    for (auto at = id.find(kIdeal); at != std::string::npos; at = id.find(kIdeal))
        id.erase(at, kIdeal.size());
    return id;
}

int& counterOf(Kind kind) {
    return g_kindCounters[static_cast<std::size_t>(kindCounterSlot(kind))];
}

bool switchSupply(ComponentRecord& r, int choice) {
    int variant = -1;
    // Choice 0 moves to variant 4 unless the variant is already 1..4. Choice 1 moves to 7 unless
    // it is already 5..7. Choice 2 moves to 0 unless it is already 0. For example, variant 6 with
    // choice 0 becomes 4, while variant 2 with choice 0 returns false.
    if (choice == 0 && (supplyVariant(r) < 1 || supplyVariant(r) > 4)) variant = 4;
    if (choice == 1 && supplyVariant(r) < 5) variant = 7;
    if (choice == 2 && supplyVariant(r) > 0) variant = 0;
    if (variant < 0) return false;
    supplyVariant(r) = variant;
    polarity(r) = 0;
    supplySetVolts(r) = 6.0;
    resistanceOhms(r) = 0.0;
    return true;
}

// Double-range meter (choice 0) or general meter (choice 1); ideal after any switch.
bool switchMeter(ComponentRecord& r, int choice, bool ammeter) {
    const Kind single = ammeter ? Kind::Ammeter : Kind::Voltmeter;
    const Kind dual = ammeter ? Kind::DoubleAmmeter : Kind::DoubleVoltmeter;
    const bool applies = (choice == 0 && r.kind == single) || (choice == 1 && r.kind == dual);
    if (!applies) return false;
    // Every existing prefix is removed before one is prepended, so a switched meter carries
    // exactly one, at the front.
    changeComponentId(r, std::string(kIdeal) + withoutIdeal(r.id));
    r.kind = choice == 0 ? dual : single;
    resistanceOhms(r) = 0.0;
    positiveInUse(r) = 0;
    r.hiddenValues = 0;
    double& range = ammeter ? currentRange(r) : voltageRange(r);
    // Double-range meters get 3 A or 15 V; general meters get 1 A or 10 V.
    range = ammeter ? (choice == 0 ? 3.0 : 1.0) : (choice == 0 ? 15.0 : 10.0);
    // Runs after the rename, so the lookup uses the new id that changeComponentId already wrote
    // into the dial slot.
    if (choice == 1) closeDialWindowOfMeter(r.id); // a general meter has no enlarged dial
    return true;
}

bool switchLamp(ComponentRecord& r, int choice) {
    if (choice == 1 && r.kind == Kind::Lamp) {
        // Only one temperature-dependent lamp may exist; its id is fixed.
        if (g_temperatureLampPresent == 1) return false;
        g_temperatureLampPresent = 1;
        counterOf(Kind::TemperatureLamp) = 1;
        changeComponentId(r, std::string(kTemperatureLampId));
        r.kind = Kind::TemperatureLamp;
        lampBaseOhms(r) = 10.0;
    } else if (choice == 0 && r.kind == Kind::TemperatureLamp) {
        counterOf(Kind::TemperatureLamp) = 0;
        g_temperatureLampPresent = 0;
        // The lamp takes a fresh number from takePartNumber with the lamp counter. Its new id is
        // the lamp base name followed by that number.
        const int number = takePartNumber(Kind::Lamp, counterOf(Kind::Lamp), g_components);
        changeComponentId(r, experimentIdBase(Kind::Lamp, false) + std::to_string(number));
        r.kind = Kind::Lamp;
        lampBaseOhms(r) = 0.0;
    } else {
        return false;
    }
    resistanceOhms(r) = 10.0;
    ratedVolts(r) = 6.0;
    lampState(r) = 0;
    r.hiddenValues = 0;
    return true;
}

} // namespace

void changeComponentId(ComponentRecord& record, const std::string& newId) {
    const std::string oldId = record.id;
    renameTerminalRefs(record, newId);
    // Only an open window's slot is renamed, and slot 1 is checked first, so it takes precedence.
    if (g_dialWindow1Open == 1 && g_dialWindow1Meter == oldId)
        g_dialWindow1Meter = newId;
    else if (g_dialWindow2Open == 1 && g_dialWindow2Meter == oldId)
        g_dialWindow2Meter = newId;
    if (g_resBoxId == oldId) g_resBoxId = newId;
    record.id = newId;
}

void makeMeterIdeal(ComponentRecord& record) {
    if (record.id.find(kIdeal) == std::string::npos)
        changeComponentId(record, std::string(kIdeal) + record.id);
}

void makeMeterNonIdeal(ComponentRecord& record) {
    if (record.id.find(kIdeal) != std::string::npos) changeComponentId(record, withoutIdeal(record.id));
}

void changeCategory(int choice) {
    if (!g_components.valid(g_selectedComponent)) return;
    ComponentRecord& r = g_components.at(g_selectedComponent);
    bool lampConverted = false;
    if (r.kind == Kind::PowerSupply) {
        switchSupply(r, choice);
    } else if (r.kind == Kind::Ammeter || r.kind == Kind::DoubleAmmeter) {
        switchMeter(r, choice, true);
    } else if (r.kind == Kind::Voltmeter || r.kind == Kind::DoubleVoltmeter) {
        switchMeter(r, choice, false);
    } else if (r.kind == Kind::Lamp || r.kind == Kind::TemperatureLamp) {
        lampConverted = switchLamp(r, choice);
    }
    // Only a lamp conversion re-solves the circuit. Every other path, including a switch that did
    // not apply, only redraws the table.
    if (lampConverted)
        propertiesHost().solveCircuit();
    else
        propertiesHost().redrawTable(0);
    refreshSettingsPanel(1, g_selectedComponent);
}
