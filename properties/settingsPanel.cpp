/*
 * Fills the main window's and the drawing board's settings panels from component records, and
 * handles the hidden-values icon. Each refresh writes the panel state (g_settingsPanel through
 * fillSettingsPanel, or g_boardPanel here) and records the selection index. It then calls the
 * host's change notice so the Qt side copies the state into the widgets.
 */
#include "properties/settingsPanel.h"

#include "area/edit/wiring.h"
#include "model/globals.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanelContents.h"
#include "properties/settingsPanelState.h"

#include <string_view>

namespace {

// The board panel's category of a kind (its text unless named otherwise) and the help put before
// the board's own.
struct BoardPanelText {
    std::string_view category;
    std::string_view helpPrefix;
};

// Names each kind whose board category differs from kindText. Only the switch, double-throw switch
// and rheostat put help before g_boardHelpText.
BoardPanelText boardPanelText(Kind kind) {
    switch (kind) {
    case Kind::Switch:
        return {kindText(kind), "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n"};
    case Kind::DoubleThrow:
        return {"双掷开关", "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n"};
    case Kind::Rheostat:
        return {kindText(kind),
                "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\n"};
    case Kind::Galvanometer:
        return {"灵敏电流计", ""};
    case Kind::Ammeter:
    case Kind::DoubleAmmeter:
        return {"电流表", ""};
    case Kind::Voltmeter:
    case Kind::DoubleVoltmeter:
        return {"电压表", ""};
    case Kind::PowerSupply:
    case Kind::Lamp:
    case Kind::Bell:
    case Kind::Resistor:
    case Kind::ResistanceBox:
    case Kind::Motor:
    case Kind::Multimeter:
    case Kind::Diode:
    case Kind::BindingPost:
    case Kind::TemperatureLamp:
    case Kind::TestBench:
    case Kind::HeatingFlask:
        return {kindText(kind), ""};
    }
    return {kindText(kind), ""};
}

void refreshBoardPanel(int index) {
    const ComponentRecord& record = g_boardComponents.at(index);
    g_boardSelected = index;
    const BoardPanelText text = boardPanelText(record.kind);
    g_boardPanel.category = std::string(text.category);
    g_boardPanel.name = record.label;
    g_boardPanel.help = std::string(text.helpPrefix) + g_boardHelpText;
    propertiesHost().boardPanelChanged();
}

} // namespace

void refreshSettingsPanel(int target, int index) {
    // Any target other than kPanelTargetBoard fills the table panel.
    if (target == kPanelTargetBoard) {
        refreshBoardPanel(index);
        return;
    }
    const ComponentRecord& record = g_components.at(index);
    g_selectedComponent = index;
    // wired locks the WhenWired boxes; a present temperature lamp locks the ordinary lamp's
    // category.
    fillSettingsPanel(g_settingsPanel, record, componentHasWire(record.id), g_temperatureLampPresent == 1);
    propertiesHost().settingsPanelChanged();
}

void refreshSelectedSettingsPanel() {
    if (g_components.valid(g_selectedComponent)) refreshSettingsPanel(kPanelTargetTable, g_selectedComponent);
}

void clearSettingsPanel() {
    SettingsPanelState empty;
    empty.description.clear();
    g_settingsPanel = empty;
    propertiesHost().settingsPanelChanged();
}

bool panelShowsValues() {
    return g_settingsPanel.picture == PanelPicture::CheckMark;
}

void onHiddenValueIconDoubleClick() {
    if (!g_components.valid(g_selectedComponent)) return;
    ComponentRecord& record = g_components.at(g_selectedComponent);
    // These kinds keep no hidden values: the picture is forced to the check mark and the flag
    // cleared, without refilling. For any other kind the flag flips and the panel is refilled, and
    // fillSettingsPanel decides whether the flag takes effect.
    if (record.kind == Kind::Switch || record.kind == Kind::DoubleThrow || record.kind == Kind::BindingPost ||
        record.kind == Kind::Multimeter || record.kind == Kind::HeatingFlask) {
        g_settingsPanel.picture = PanelPicture::CheckMark;
        record.hiddenValues = 0;
        propertiesHost().settingsPanelChanged();
        return;
    }
    record.hiddenValues = record.hiddenValues == 0 ? 1 : 0;
    refreshSettingsPanel(kPanelTargetTable, g_selectedComponent);
}

void onHiddenValueIconMouseMove() {
    // No hint while the icon shows no picture.
    if (g_settingsPanel.picture == PanelPicture::None) return;
    propertiesHost().showHint(kHiddenValueHint);
}
