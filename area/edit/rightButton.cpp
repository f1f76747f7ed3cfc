#include "area/edit/canvasHandlers.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "model/globals.h"
#include "properties/dialWindows.h"
#include "properties/lockWiredSettings.h"
#include "properties/multimeterWindow.h"
#include "properties/propertiesHost.h"
#include "properties/resistanceBox.h"
#include "properties/settingsPanel.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kWindowKinds = {"电阻箱", "流计单", "流表双",
                                                          "压表双", "多用表", "电热烧瓶"};

bool hasWindow(const ComponentRecord& c) {
    for (auto kind : kWindowKinds)
        if (c.kind == kind) return true;
    return false;
}

// A second right click on the box whose window is open closes it; another box takes the window.
void toggleResistanceBoxWindow(const ComponentRecord& box) {
    if (g_resBoxId == box.id) {
        closeResistanceBoxWindow();
        return;
    }
    PropertiesHost& host = propertiesHost();
    g_resBoxId = box.id;
    if (g_resBoxWindowOpen == 1) {
        drawResistanceBox(box.d2);
        host.bringToFront(InstrumentWindow::ResistanceBox);
    } else {
        host.openWindow(InstrumentWindow::ResistanceBox);
    }
    host.setWindowCaption(InstrumentWindow::ResistanceBox, "电阻箱设置面板—" + box.label);
    placeResistanceBoxWindow();
}

} // namespace

void onDisplayCanvasRightDown(int, int) {
    if (g_selectedWire != 0) {
        g_selectedWire = 0;
        redrawTable();
    }
    if (g_drawingWire == 1 && g_currentTool == "导线") {
        g_drawingWire = 0;
        g_wireStartTerminal.clear();
        g_wireInProgressPoints.clear();
        g_wireStartPositive = 0;
        lockWiredSettings();
        redrawTable();
    } else {
        useSelectTool();
    }
}

void onDisplayCanvasRightUp(int x, int y) {
    if (!g_currentTool.empty() || g_drawingWire == 1) return;
    int index = 0;
    for (int i = 1; i <= g_components.count() && index == 0; ++i)
        if (hasWindow(g_components.at(i)) && hitTestComponent(i, x, y)) index = i;
    if (index == 0) return;
    refreshSettingsPanel(kPanelTargetTable, index);
    ComponentRecord& c = g_components.at(index);
    if (c.kind == "电阻箱") {
        toggleResistanceBoxWindow(c);
    } else if (c.kind == "多用表") {
        showMultimeterWindow();
    } else if (c.kind == "电热烧瓶") {
        c.state2 = c.state2 == 0 ? 1 : 0;
        redrawTable();
    } else {
        showMeterDial(c.id, c.label);
    }
    lockWiredSettings();
}
