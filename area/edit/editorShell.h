#pragma once
// What the table's editor asks of the main window: the tool changes of the shell and bringing
// the drawing board to the front. The window installs the real hooks; without them the editor
// only changes the tool text, so it runs and tests without any window.
#include <functional>

struct EditorShell {
    std::function<void()> switchToSelectTool; // switchToSelectTool of the shell
    std::function<void()> selectPowerTool;    // selectPowerTool of the shell
    std::function<void()> bringBoardToFront;  // the drawing board window to the front
};

void setEditorShell(EditorShell shell);

// The select tool becomes current (the shell's switchToSelectTool, or just the empty tool text).
void useSelectTool();
// The power supply becomes the placement tool.
void usePowerTool();
void bringBoardToFront();
// renderArea(0): the table redrawn without readings.
void redrawTable();
