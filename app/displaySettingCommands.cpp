// The display-setting menu items: set the setting, check its item, store it at once, redraw.
#include "app/experimentWidgets.h"
#include "app/menuCommands.h"
#include "app/menus.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "area/render/renderArea.h"
#include "model/displaySettings.h"
#include "model/globals.h"
#include "platform/services.h"
#include "properties/dialWindows.h"

#include <QAction>

namespace {

// A setting the store refused is said once per run: the program goes on with it, only the next
// start will not remember it.
void store(DisplaySetting setting, int value) {
    static bool told = false;
    if (changeDisplaySetting(setting, value) || told) return;
    told = true;
    services().messages->inform("提示：",
                                "显示设置未能保存，本次运行仍按新设置显示，下次启动时将恢复原来的设置。",
                                MessageIcon::Information);
}

} // namespace

void showDisplaySettingChecks() {
    const ExperimentWidgets* w = experimentWidgets();
    if (!w) return;
    MenuActions& a = *w->menu;
    (g_manualZeroing == 1 ? a.manualZeroing : a.zeroed)->setChecked(true);
    for (int i = 0; i < 4; ++i)
        a.thickness[static_cast<std::size_t>(i)]->setChecked(g_wireThickness == i + 1);
    (g_showRheostatLabels == 1 ? a.showRheostatLabels : a.hideRheostatLabels)->setChecked(true);
    (g_showShortFire == 1 ? a.showFire : a.hideFire)->setChecked(true);
    w->settings->showArrowSettings();
}

void onMenuManualZeroing(int on) {
    commitExperimentAnnotation();
    store(DisplaySetting::ManualZeroing, on ? 1 : 0);
    showDisplaySettingChecks();
    applyManualZeroingToDialWindows(); // the dial windows show or hide the zero screw
    renderArea(0);
}

void onMenuWireThickness(int pixels) {
    commitExperimentAnnotation();
    store(DisplaySetting::WireThickness, pixels);
    showDisplaySettingChecks();
    renderArea(0);
}

void onMenuRheostatLabels(int shown) {
    commitExperimentAnnotation();
    store(DisplaySetting::RheostatLabels, shown ? 1 : 0);
    showDisplaySettingChecks();
    renderArea(0);
}

void onMenuShortFire(int shown) {
    commitExperimentAnnotation();
    store(DisplaySetting::ShortFire, shown ? 1 : 0);
    showDisplaySettingChecks();
    renderArea(0);
}

void storeHiddenHintsSetting() {
    store(DisplaySetting::HideCircuitHints, g_hideCircuitHints);
}

void storeArrowSettings() {
    store(DisplaySetting::ArrowType, g_arrowType);
    store(DisplaySetting::ArrowBlade, g_arrowBlade);
    store(DisplaySetting::ArrowShaft, g_arrowShaft);
}
