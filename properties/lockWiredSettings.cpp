/*
 * Runs over every component after a change of the wiring. Double-range meters with no wire on
 * their positive terminal go back to positive terminal 0 and their large range (3 A or 15 V). The
 * selected component's panel boxes are enabled only while it has no wire. Changes go into the
 * records and g_settingsPanel, and the host is told once at the end.
 */
#include "properties/lockWiredSettings.h"

#include "area/edit/wiring.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanelState.h"

namespace {

// A double-range meter whose positive terminals carry no wire returns to its large range.
void resetFreeDoubleRangeMeter(ComponentRecord& meter, bool isSelected) {
    // Any wire on the terminal named by the id plus "∧" leaves the meter's range and terminal
    // choice untouched.
    if (isTerminalWired(meter.id + "∧")) return;
    positiveInUse(meter) = 0;
    if (meter.kind == Kind::DoubleAmmeter) {
        currentRange(meter) = 3.0;
        if (isSelected) {
            g_settingsPanel.text(PanelBox::RatedCurrent) = "3";
            g_settingsPanel.description = kFreeDoubleAmmeterDescription;
        }
    } else {
        voltageRange(meter) = 15.0;
        if (isSelected) {
            g_settingsPanel.text(PanelBox::RatedVoltage) = "15";
            g_settingsPanel.description = kFreeDoubleVoltmeterDescription;
        }
    }
}

void lockSelected(const ComponentRecord& record) {
    const bool wired = componentHasWire(record.id);
    if (record.id == kPowerId) {
        g_settingsPanel.enable(PanelBox::Category, !wired);
        g_settingsPanel.enable(PanelBox::Contact, !wired);
        // The voltage box is locked or unlocked only for variants above 0; for variant 0 its
        // enabled state stays as it was.
        if (supplyVariant(record) > 0) g_settingsPanel.enable(PanelBox::Voltage, !wired);
    } else if (record.id == kDiodeId) {
        g_settingsPanel.enable(PanelBox::Contact, !wired);
    } else if (record.kind == Kind::Ammeter || record.kind == Kind::Voltmeter) {
        g_settingsPanel.enable(PanelBox::Category, !wired);
    }
}

} // namespace

void lockWiredSettings() {
    // Indexes run from 1 to count, the same numbering as g_selectedComponent, so i ==
    // g_selectedComponent picks out the selected record.
    for (int i = 1; i <= g_components.count(); ++i) {
        ComponentRecord& record = g_components.at(i);
        const bool isSelected = i == g_selectedComponent;
        if (record.kind == Kind::DoubleAmmeter || record.kind == Kind::DoubleVoltmeter) {
            resetFreeDoubleRangeMeter(record, isSelected);
            if (isSelected) g_settingsPanel.enable(PanelBox::Category, !componentHasWire(record.id));
        } else if (isSelected) {
            lockSelected(record);
        }
    }
    propertiesHost().settingsPanelChanged();
}
