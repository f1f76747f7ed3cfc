/*
 * Holds the main window's hooks in one file-local EditorShell. Each tool call uses its hook when
 * one is set and otherwise only sets g_currentTool; bringBoardToFront does nothing without its
 * hook.
 */
#include "area/edit/editorShell.h"

#include "area/edit/editorHost.h"
#include "model/globals.h"

namespace {
EditorShell g_shell;
}

void setEditorShell(EditorShell shell) {
    g_shell = std::move(shell);
}

void useSelectTool() {
    if (g_shell.switchToSelectTool)
        g_shell.switchToSelectTool();
    else
        g_currentTool = Tool::select();
}

void usePowerTool() {
    if (g_shell.selectPowerTool)
        g_shell.selectPowerTool();
    else
        g_currentTool = Tool::place(Kind::PowerSupply);
}

void bringBoardToFront() {
    if (g_shell.bringBoardToFront) g_shell.bringBoardToFront();
}

void redrawTable() {
    editorHost().redrawTable();
}
