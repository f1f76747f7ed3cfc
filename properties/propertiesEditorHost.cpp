/*
 * Implements PropertiesEditorHost by forwarding each call to the properties module's free
 * functions or to propertiesHost(). This gives the editor one object for reaching the settings
 * panel, the parameter dialog and the dial, resistance-box and multimeter windows. The only state
 * it writes directly is the settings panel's contact text.
 */
#include "properties/propertiesEditorHost.h"

#include "properties/dialWindows.h"
#include "properties/lockWiredSettings.h"
#include "properties/multimeterWindow.h"
#include "properties/propertiesHost.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"

void PropertiesEditorHost::redrawTable() {
    propertiesHost().redrawTable(0);
}

void PropertiesEditorHost::refreshSettingsPanel(int index) {
    ::refreshSettingsPanel(kPanelTargetTable, index);
}

void PropertiesEditorHost::clearSettingsPanel() {
    ::clearSettingsPanel();
}

// The text is written first so settingsPanelChanged sees the new contact text.
void PropertiesEditorHost::showContactText(const std::string& text) {
    g_settingsPanel.text(PanelBox::Contact) = text;
    propertiesHost().settingsPanelChanged();
}

void PropertiesEditorHost::lockWiredSettings() {
    ::lockWiredSettings();
}

void PropertiesEditorHost::openParameterDialog(const std::string& title) {
    ::openParameterDialog(title);
}

// Only the meter's id and label are passed on.
void PropertiesEditorHost::showMeterDial(const ComponentRecord& meter) {
    ::showMeterDial(meter.id, meter.label);
}

void PropertiesEditorHost::closeDialWindow(int slot) {
    ::closeDialWindow(slot);
}

void PropertiesEditorHost::closeDialWindowOfMeter(const std::string& meterId) {
    ::closeDialWindowOfMeter(meterId);
}

void PropertiesEditorHost::toggleResistanceBoxWindow(const ComponentRecord& box) {
    ::toggleResistanceBoxWindow(box);
}

void PropertiesEditorHost::closeResistanceBoxWindow() {
    ::closeResistanceBoxWindow();
}

void PropertiesEditorHost::showMultimeterWindow() {
    ::showMultimeterWindow();
}

void PropertiesEditorHost::closeMultimeterWindow() {
    ::closeMultimeterWindow();
}
