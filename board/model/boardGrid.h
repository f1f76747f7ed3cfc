#pragma once
// The board's grid as a function of the canvas size, and the places of a symbol's box. The grid
// never pans: the pan offsets move only what is drawn on it.
#include "model/point.h"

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

// The four middle points of a box's sides, which may carry terminals.
enum class Side { Left, Right, Top, Bottom };
inline constexpr Side kSides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

// A symbol's 2 x 2-cell box with its top-left grid point at (col, row).
struct SymbolBox {
    int col = 0;
    int row = 0;
    GridPoint centre() const { return {col + 1, row + 1}; }
    GridPoint left() const { return {col, row + 1}; }
    GridPoint right() const { return {col + 2, row + 1}; }
    GridPoint top() const { return {col + 1, row}; }
    GridPoint bottom() const { return {col + 1, row + 2}; }
    GridPoint at(Side side) const;
};
