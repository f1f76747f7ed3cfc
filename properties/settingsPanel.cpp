#include "properties/settingsPanel.h"

#include "area/edit/wiring.h"
#include "model/globals.h"
#include "properties/propertiesHost.h"
#include "properties/settingsPanelContents.h"
#include "properties/settingsPanelState.h"

#include <string_view>

namespace {

std::string boardHelpPrefix(Kind kind) {
    if (kind == Kind::Switch) return "  用选择工具双击绘图区开关可改变开关的开合状态。\r\n";
    if (kind == Kind::DoubleThrow)
        return "  用选择工具双击绘图区双掷开关的某一侧，可改变被双击一侧的开合状态。\r\n";
    if (kind == Kind::Rheostat)
        return "  如果变阻器非动触头接线柱一端空置，用选择工具双击此变阻器可将空置端切换成隐藏或显示。\r\n";
    return "";
}

std::string boardCategory(Kind kind) {
    if (kind == Kind::DoubleThrow) return "双掷开关";
    if (kind == Kind::Galvanometer) return "灵敏电流计";
    if (kind == Kind::Ammeter || kind == Kind::DoubleAmmeter) return "电流表";
    if (kind == Kind::Voltmeter || kind == Kind::DoubleVoltmeter) return "电压表";
    return std::string(kindText(kind));
}

void refreshBoardPanel(int index) {
    const ComponentRecord& record = g_boardComponents.at(index);
    g_boardSelected = index;
    g_boardPanel.category = boardCategory(record.kind);
    g_boardPanel.name = record.label;
    g_boardPanel.help = boardHelpPrefix(record.kind) + g_boardHelpText;
    propertiesHost().boardPanelChanged();
}

} // namespace

void refreshSettingsPanel(int target, int index) {
    if (target == kPanelTargetBoard) {
        refreshBoardPanel(index);
        return;
    }
    const ComponentRecord& record = g_components.at(index);
    g_selectedComponent = index;
    fillSettingsPanel(g_settingsPanel, record, componentHasWire(record.id), g_temperatureLampPresent == 1);
    propertiesHost().settingsPanelChanged();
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
    if (g_settingsPanel.picture == PanelPicture::None) return;
    propertiesHost().showHint(kHiddenValueHint);
}
