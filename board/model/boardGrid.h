#pragma once
// The board's grid as a function of the canvas size, and the places of a symbol's box. The grid
// never pans: the pan offsets move only what is drawn on it.
#include "model/point.h"
#include "model/symbolBox.h"

struct BoardGrid {
    int rows = 0; // always even
    int cols = 0;
    int originX = 0; // canvas pixel of grid point (0, 0)
    int originY = 0;
    friend bool operator==(const BoardGrid&, const BoardGrid&) = default;
};

// The grid centred on a canvas of that size, a margin kept free on every side.
BoardGrid boardGridFor(int canvasWidth, int canvasHeight);
// Writes g_boardGridRows/Cols/OriginX/OriginY for the canvas; the renderer calls it on every redraw
// and the mouse handlers read what the last redraw left.
void updateBoardGrid(int canvasWidth, int canvasHeight);

// Canvas pixel of a grid point, the pan offsets included.
Point boardPixelOf(GridPoint p);

// Wire points are kept as plain points whose x is the column and y the row.
inline GridPoint toGridPoint(Point p) {
    return {p.x, p.y};
}
inline Point toWirePoint(GridPoint g) {
    return {g.col, g.row};
}
