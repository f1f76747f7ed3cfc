#pragma once
// The settings panel of the selected component: its refresh, the hidden-values picture and the
// entry handlers that open the parameter dialog (or the resistance-box window).
#include <string>

inline constexpr int kPanelTargetTable = 1;
inline constexpr int kPanelTargetBoard = 2;

// Target 1 fills the main window's panel with g_components[index] and makes index
// g_selectedComponent; target 2 fills the drawing board's panel with g_boardComponents[index]
// and makes it g_boardSelected. The index must be valid.
void refreshSettingsPanel(int target, int index);

// After a solve: the selected component's panel shows its values and state as the solve left
// them (a lamp it burnt shows "损坏"); nothing while no component is selected.
void refreshSelectedSettingsPanel();

// Empties the main window's panel as clearing the experiment or deleting the selected component
// does: no picture, black resistance text, default captions, empty texts.
void clearSettingsPanel();

// "实物问对框": double-click toggles the hidden values; the mouse over it explains the picture.
void onHiddenValueIconDoubleClick();
void onHiddenValueIconMouseMove();
inline constexpr const char* kHiddenValueHint = "√图标代表可隐藏参数处于显示状态，双击可切换成？图标      "
                                                "？图标代表可隐藏参数处于隐藏状态，双击可切换成√图标";

// The values of the panel are shown (the picture is the check mark).
bool panelShowsValues();

// Each decides the operation title for its box and opens the parameter dialog (or, for a
// resistance box, the resistance-box window); nothing when its guard fails.
void editRatedVoltage();
void editVoltageField();
void editResistanceField();
void editRatedCurrent();

// Left presses on the panel's captions and boxes.
void onRatedVoltageLabelLeftDown();
void onRatedVoltageEditLeftDown();
void onVoltageLabelLeftDown();
void onVoltageEditLeftDown();
void onResistanceLabelLeftDown();
void onResistanceEditLeftDown();
void onRatedCurrentLabelLeftDown();
void onRatedCurrentEditLeftDown();
void onCategoryEditLeftDown();
void onNameEditLeftDown();

// Stores the title in g_paramOperation and runs the modal parameter dialog.
void openParameterDialog(const std::string& title);
