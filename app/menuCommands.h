#pragma once
// The handlers of the main window's menus and toolbar.

// "开始新的实验": the menu discards a pending annotation with the experiment; the toolbar's
// "开始" commits it first, as every toolbar button does.
void onMenuNewExperiment();
void onToolbarNewExperiment();
// "打开实验文件" (a pending annotation goes with the experiment it belonged to).
void onMenuOpenExperiment();
// "保存实验文件", "保存当前实物图", "生成简化电路图", "打开电路图手绘板", "使用帮助", "关于",
// "退出": each commits a pending annotation first.
void onMenuSaveExperiment();
void onMenuSavePicture();
void onMenuSimplifiedDiagram();
void onMenuDrawingBoard();
void onMenuHelp();
void onMenuAbout();
void onMenuExit();

// Display settings: set, check, store at once, redraw.
// Checks the display-setting menu items and shows the arrow settings as the globals hold them.
void showDisplaySettingChecks();
void onMenuManualZeroing(int on);
void onMenuWireThickness(int pixels);
void onMenuRheostatLabels(int shown);
void onMenuShortFire(int shown);

// A double-click on the hint box hides or shows the circuit hints.
void onHintBoxDoubleClick();

// Store the hidden-hints toggle and the experiment's arrow settings after they changed.
void storeHiddenHintsSetting();
void storeArrowSettings();

// Solves the experiment (which redraws with readings).
void solveExperiment();
