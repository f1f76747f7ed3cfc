// The display-setting menu items: set the setting, check its item, store it at once, redraw.
#include "app/mainWindow.h"
#include "app/menuCommands.h"
#include "app/menus.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/windowFrames.h"
#include "area/render/renderArea.h"
#include "model/displaySettings.h"
#include "model/globals.h"
#include "platform/services.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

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

// The open dial windows take the height of the new setting: their front canvas shows the zero
// screw only with manual zeroing.
void resizeOpenDialWindows() {
    const int canvasHeight = g_manualZeroing == 1 ? 310 : 232;
    const int windowHeight = g_manualZeroing == 1 ? 350 : 272;
    for (int slot : {1, 2}) {
        if ((slot == 1 ? g_dialWindow1Open : g_dialWindow2Open) != 1) continue;
        const QString window = QStringLiteral("MeterDialWindow%1").arg(slot);
        const QString front = QStringLiteral("前面画板%1").arg(slot);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != window) continue;
            if (QWidget* canvas = top->findChild<QWidget*>(front))
                canvas->resize(canvas->width(), canvasHeight);
            top->resize(top->width(), designedClientHeight(windowHeight));
        }
        drawEnlargedDial(slot);
    }
}

} // namespace

void MainWindow::showDisplaySettingChecks() {
    MenuActions& a = *menu_;
    (g_manualZeroing == 1 ? a.manualZeroing : a.zeroed)->setChecked(true);
    for (int i = 0; i < 4; ++i)
        a.thickness[static_cast<std::size_t>(i)]->setChecked(g_wireThickness == i + 1);
    (g_showRheostatLabels == 1 ? a.showRheostatLabels : a.hideRheostatLabels)->setChecked(true);
    (g_showShortFire == 1 ? a.showFire : a.hideFire)->setChecked(true);
    settings_->showArrowSettings();
}

void onMenuManualZeroing(int on) {
    commitExperimentAnnotation();
    store(DisplaySetting::ManualZeroing, on ? 1 : 0);
    if (MainWindow* w = mainWindow()) w->showDisplaySettingChecks();
    resizeOpenDialWindows();
    renderArea(0);
}

void onMenuWireThickness(int pixels) {
    commitExperimentAnnotation();
    store(DisplaySetting::WireThickness, pixels);
    if (MainWindow* w = mainWindow()) w->showDisplaySettingChecks();
    renderArea(0);
}

void onMenuRheostatLabels(int shown) {
    commitExperimentAnnotation();
    store(DisplaySetting::RheostatLabels, shown ? 1 : 0);
    if (MainWindow* w = mainWindow()) w->showDisplaySettingChecks();
    renderArea(0);
}

void onMenuShortFire(int shown) {
    commitExperimentAnnotation();
    store(DisplaySetting::ShortFire, shown ? 1 : 0);
    if (MainWindow* w = mainWindow()) w->showDisplaySettingChecks();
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
