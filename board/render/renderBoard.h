#pragma once
// Redraws the whole drawing board: grid, components, wires, the wire in progress, junction dots,
// annotations, arrows, the arrow being drawn and the object being dragged, on the back canvas of
// the board target, then shows it. Every board handler that changes the model or the view ends
// with it; nothing but the pictures is cached between redraws.
#include "platform/canvas.h"

void renderBoard();
// The drawing itself, on any canvas; it also recomputes the grid for the canvas's size.
void drawBoard(Canvas& canvas);
