/*
 * Ends the canvas gesture under way when the pointer moves onto a control around the canvas, and
 * lists those controls with their handlers, each of which only calls abortCanvasGesture. The
 * function reads the gesture flags before resetGestureState clears them, so afterwards it can
 * still decide whether to lock settings, solve or redraw.
 */
#include "area/edit/gestureAbort.h"

#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

void abortCanvasGesture() {
    // All of these are read before the reset, which zeroes the flags they come from.
    const bool wireDrawn = g_drawingWire == 1;
    const bool probeDropped = g_carriedProbe != 0;
    const bool pictureChanged = g_drawingArrow == 1 || (g_wireBendGrabbed != 0 && g_wireBendDragged == 1);
    // A dragged bend point drops the selection; otherwise the selected wire is saved and restored
    // across the reset, which zeroes it.
    const int selectedWire = g_wireBendGrabbed != 0 && g_wireBendDragged == 1 ? 0 : g_selectedWire;
    resetGestureState();
    forgetRidingTips();
    g_selectedWire = selectedWire;
    if (wireDrawn) editorHost().lockWiredSettings();
    if (probeDropped)
        analyzeCircuit(); // the dropped tip may now touch the other one
    else if (wireDrawn || pictureChanged)
        redrawTable();
}

void onWireToolMouseMove() {
    abortCanvasGesture();
}
void onMainWindowMouseMove() {
    abortCanvasGesture();
}
void onRatedVoltageLabelMouseMove() {
    abortCanvasGesture();
}
void onDescriptionTitleMouseMove() {
    abortCanvasGesture();
}
void onSettingsTitleMouseMove() {
    abortCanvasGesture();
}
void onComponentBoxBackMouseMove() {
    abortCanvasGesture();
}
void onComponentButtonMouseMove() {
    abortCanvasGesture();
}
void onToolboxTitleMouseMove() {
    abortCanvasGesture();
}
void onExperimentToolbarMouseMove() {
    abortCanvasGesture();
}
void onContactLabelMouseMove() {
    abortCanvasGesture();
}
void onNameLabelMouseMove() {
    abortCanvasGesture();
}
void onSettingsGroupMouseMove() {
    abortCanvasGesture();
}
void onComponentBoxTitleMouseMove() {
    abortCanvasGesture();
}

const std::array<GestureAbortControl, 13> kGestureAbortControls = {{
    {"实物_导线", onWireToolMouseMove},
    {"", onMainWindowMouseMove},
    {"额压标签", onRatedVoltageLabelMouseMove},
    {"标签_说明", onDescriptionTitleMouseMove},
    {"标签_设置", onSettingsTitleMouseMove},
    {"元件箱底标签", onComponentBoxBackMouseMove},
    {"实物父按钮", onComponentButtonMouseMove},
    {"工具箱顶标签", onToolboxTitleMouseMove},
    {"实物工具条", onExperimentToolbarMouseMove},
    {"触点位标签", onContactLabelMouseMove},
    {"名称标签", onNameLabelMouseMove},
    {"元件设置分组框", onSettingsGroupMouseMove},
    {"元件箱顶标签", onComponentBoxTitleMouseMove},
}};
