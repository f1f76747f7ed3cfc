// The entry handlers of the settings panel: each finds the operation title for its box and opens
// the parameter dialog with it.
#include "model/componentFields.h"
#include "model/globals.h"
#include "properties/propertiesHost.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"

#include <string_view>
#include <utility>

namespace {

// Null when g_selectedComponent is not a valid index into g_components; every handler below checks
// this before any dialog opens.
const ComponentRecord* selected() {
    return g_components.valid(g_selectedComponent) ? &g_components.at(g_selectedComponent) : nullptr;
}

// The title that belongs to the caption now above a box, "" for a caption without one.
std::string titleByCaption(PanelCaption caption,
                           std::initializer_list<std::pair<std::string_view, const char*>> map) {
    // Exact text match against the caption currently shown; the first matching pair wins, and a
    // caption not in the map yields an empty title.
    const std::string& shown = g_settingsPanel.caption(caption);
    for (const auto& [text, title] : map)
        if (shown == text) return title;
    return "";
}

// An empty title means the caption had no matching operation, so nothing opens.
void openIfTitled(const std::string& title) {
    if (!title.empty()) openParameterDialog(title);
}

} // namespace

// g_paramOperation must be set before the dialog runs, because the dialog's OK handler reads it to
// decide what to store.
void openParameterDialog(const std::string& title) {
    g_paramOperation = title;
    propertiesHost().runParameterDialog();
}

// One box serves two meanings: caption "额定电压(V)：" opens "修改额定电压", while caption "长度（cm)：" opens
// "修改金属丝长度".
void editRatedVoltage() {
    if (!g_settingsPanel.isEnabled(PanelBox::RatedVoltage) || !selected()) return;
    openIfTitled(titleByCaption(PanelCaption::RatedVoltage,
                                {{"额定电压(V)：", "修改额定电压"}, {"长度（cm)：", "修改金属丝长度"}}));
}

void editRatedCurrent() {
    if (!g_settingsPanel.isEnabled(PanelBox::RatedCurrent) || !selected()) return;
    openIfTitled(titleByCaption(PanelCaption::RatedCurrent, {{"额定电流(A)：", "修改额定电流"},
                                                             {"额定功率(W)：", "修改额定功率"},
                                                             {"直径（mm)：", "修改金属丝直径"}}));
}

// Power supplies choose by supplyVariant: 0 opens the voltage edit only while values are shown, 1
// to 4 the dry-cell count, above 4 the storage-cell count, so variant 6 opens "修改蓄电池数". A negative
// variant, or any kind other than supply, diode or test bench, leaves the title empty.
void editVoltageField() {
    const ComponentRecord* record = selected();
    if (!record) return;
    std::string title;
    if (record->kind == Kind::PowerSupply) {
        if (supplyVariant(*record) == 0 && panelShowsValues())
            title = "修改电源电压";
        else if (supplyVariant(*record) >= 1 && supplyVariant(*record) <= 4)
            title = "修改干电池数";
        else if (supplyVariant(*record) > 4)
            title = "修改蓄电池数";
    } else if (record->kind == Kind::Diode) {
        title = "修改二极管颜色";
    } else if (record->kind == Kind::TestBench) {
        title = "修改金属丝类别";
    }
    openIfTitled(title);
}

// Nothing opens while panelShowsValues() is false. A resistance box opens its own window instead
// of the parameter dialog; meters and the supply get their internal-resistance titles, and the
// remaining listed kinds share "修改电阻值".
void editResistanceField() {
    const ComponentRecord* record = selected();
    if (!record || !panelShowsValues()) return;
    switch (record->kind) {
    case Kind::ResistanceBox:
        openResistanceBoxFromPanel();
        return;
    case Kind::Galvanometer:
        openParameterDialog("修改电流计内阻");
        return;
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
        openParameterDialog("修改电流表内阻");
        return;
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        openParameterDialog("修改电压表内阻");
        return;
    case Kind::PowerSupply:
        openParameterDialog("修改电源内阻");
        return;
    case Kind::TemperatureLamp:
        openParameterDialog("修改变阻电灯基础阻值");
        return;
    case Kind::Switch:
    case Kind::DoubleThrow:
    case Kind::Lamp:
    case Kind::Bell:
    case Kind::Resistor:
    case Kind::Rheostat:
    case Kind::Motor:
    case Kind::Multimeter:
    case Kind::Diode:
    case Kind::BindingPost:
    case Kind::TestBench:
    case Kind::HeatingFlask:
        openParameterDialog("修改电阻值");
        return;
    }
}

// The caption and the edit box both route here; the enabled and selection checks live in
// editRatedVoltage.
void onRatedVoltageLabelLeftDown() {
    editRatedVoltage();
}
void onRatedVoltageEditLeftDown() {
    editRatedVoltage();
}
void onRatedCurrentLabelLeftDown() {
    editRatedCurrent();
}
void onRatedCurrentEditLeftDown() {
    editRatedCurrent();
}

// A disabled box receives no press; the captions test their box.
void onVoltageLabelLeftDown() {
    if (g_settingsPanel.isEnabled(PanelBox::Voltage)) editVoltageField();
}
void onVoltageEditLeftDown() {
    if (g_settingsPanel.isEnabled(PanelBox::Voltage)) editVoltageField();
}
void onResistanceLabelLeftDown() {
    if (g_settingsPanel.isEnabled(PanelBox::Resistance)) editResistanceField();
}
void onResistanceEditLeftDown() {
    if (g_settingsPanel.isEnabled(PanelBox::Resistance)) editResistanceField();
}

// Needs a selected record with a non-empty id and an enabled category box.
void onCategoryEditLeftDown() {
    const ComponentRecord* record = selected();
    if (record && !record->id.empty() && g_settingsPanel.isEnabled(PanelBox::Category))
        openParameterDialog("修改元件类别");
}

// Same checks as the category box, against the name box.
void onNameEditLeftDown() {
    const ComponentRecord* record = selected();
    if (record && !record->id.empty() && g_settingsPanel.isEnabled(PanelBox::Name))
        openParameterDialog("修改元件名称");
}
