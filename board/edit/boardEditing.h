#pragma once
// Steps the board's commands share.
#include "board/edit/boardCommands.h"
#include "model/kind.h"
#include "model/records.h"

// A new part of the kind with its box's top-left at (col, row), numbered `number`.
ComponentRecord makeBoardPart(Kind kind, int number, int col, int row);

// The select tool becomes current.
void switchToSelectTool(BoardEffects& fx);
// The part becomes the selected one and the panel shows it.
void showInPanel(int index, BoardEffects& fx);
// Disconnects and removes a part; removing the power supply lets a new one be placed.
void removeBoardPart(int index);
// The box's top-left kept on the grid, so that every terminal point can be reached.
GridPoint boxOnGrid(int col, int row);
