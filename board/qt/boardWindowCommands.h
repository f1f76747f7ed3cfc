#pragma once
// The drawing board window's commands and handlers. Each works on the open board window and
// does nothing to widgets while none is open.
#include "board/edit/boardCommands.h"

// ---- Tools, colours and the annotation box ----
// Shows what belongs to g_boardTool: the panel page, the canvas's and the colour bar's pointers,
// the hint; every tool but the annotation tool first commits the annotation being typed.
void setBoardTool();
// The select tool: the select button checked, every other unchecked.
void switchBoardToSelectTool();
// The tool buttons, the wire-colour strip and the component box.
void onBoardSelectToolClick();
void onBoardWireToolClick();
void onBoardDeleteToolClick();
void onBoardWireColourLabelLeftDown();
void onBoardComponentButtonClick(int entry);
// A colour bar's colour (0x00BBGGRR) becomes the board's colour.
void pickBoardBarColour(int colour);
void onBoardComponentColourBarMouseMove();
// Stores the annotation being typed, if any.
void commitBoardAnnotation();
// Font panel.
void toggleBoardAnnotationBold();
void toggleBoardAnnotationItalic();
void toggleBoardAnnotationUnderline();
void onBoardFontNameListItemSelected(const std::string& face);
void onBoardFontSizeListItemSelected(int size);

// ---- Canvas ----
// Does what a board command asks of the window.
void applyBoardEffects(const BoardEffects& effects);
void onBoardCanvasLeftDown(int x, int y);
void onBoardCanvasMouseMove(int x, int y);
void onBoardCanvasLeftUp(int x, int y);
void onBoardCanvasRightDown();
void onBoardCanvasLostFocus();
void onBoardCanvasDoubleClick(int x, int y);
void onBoardNameEditLeftDown();
void onBoardTurnLabelLeftDown(SymbolTurn turn);

// ---- Menus and toolbar ----
// Empties the board: the drawing, the annotation being typed, the selection; the tool, colour,
// habits and grid stay.
void clearBoard();
void onBoardMenuNewDrawing();
void onBoardToolbarNewDrawing();
void onBoardMenuOpenDrawing();
void onBoardToolbarOpenDrawing();
void onBoardMenuSaveDrawing();
void onBoardMenuSavePicture();
void onBoardMenuBuildDiagram();
void onBoardMenuHelp();
void onBoardMenuExit();
void onBoardToolbarLaboratory();

// ---- Habits, grid and arrow settings ----
void onBoardMenuShowNames();
void onBoardMenuHideNames();
void onBoardMenuNamesInCircle();
void onBoardMenuNamesOutsideCircle();
void onBoardMenuShowPolarity();
void onBoardMenuHidePolarity();
void onBoardMenuRestoreDefaults();
// Checks the habit items as the habits are.
void showBoardHabitChecks();
void onBoardGridIconDoubleClick();
void onBoardArrowTypeSpinnerStep(int step);
void onBoardArrowBladeSpinnerStep(int step);
void onBoardArrowShaftSpinnerStep(int step);

// ---- Documents ----
// The drawing's document hooks: finish the wire before saving, clear the board before a drawing
// replaces it, select and redraw after. Installed while the board window is open.
void installDrawingDocumentHooks();
