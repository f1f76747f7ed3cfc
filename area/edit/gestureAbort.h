#pragma once
// Ending the canvas gesture in progress when the pointer moves onto a control around the canvas.
#include <array>
#include <string_view>

// Ends the select press, drops a carried probe where it is, discards a wire being drawn and an
// arrow being drawn, releases a dragged component, clip, slider, arrow or annotation, a grabbed
// wire end and a grabbed bend point: every gesture flag 0 and every gesture list empty. Redraws
// only when something on the table changed.
void abortCanvasGesture();

// The main window's controls whose pointer moves end the gesture, each with its handler.
void onWireToolMouseMove();
void onMainWindowMouseMove();
void onRatedVoltageLabelMouseMove();
void onDescriptionTitleMouseMove();
void onSettingsTitleMouseMove();
void onComponentBoxBackMouseMove();
void onComponentButtonMouseMove();
void onToolboxTitleMouseMove();
void onExperimentToolbarMouseMove();
void onContactLabelMouseMove();
void onNameLabelMouseMove();
void onSettingsGroupMouseMove();
void onComponentBoxTitleMouseMove();

struct GestureAbortControl {
    std::string_view objectName; // "" for the main window itself
    void (*handler)();
};
// The thirteen controls by object name (the component-box buttons are clones of "实物父按钮").
extern const std::array<GestureAbortControl, 13> kGestureAbortControls;
