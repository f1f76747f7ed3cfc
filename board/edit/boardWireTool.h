#pragma once
#include "board/edit/boardCommands.h"
#include "model/point.h"

// The wire tool's press: starts a wire on a wire or a terminal, adds turning points on empty grid
// and ends the wire on a wire or a terminal.
BoardEffects boardWirePress(int x, int y);
// The axis rule: a step that changes both column and row keeps the one that changed less (the
// row, or y, when both changed alike); for grid points as for pixels, so every segment is horizontal or
// vertical.
Point alongAnAxis(Point from, Point to);
