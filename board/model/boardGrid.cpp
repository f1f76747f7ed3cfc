#include "board/model/boardGrid.h"

#include "board/model/boardState.h"
#include "model/documentLimits.h"

#include <algorithm>

namespace {
// Cells that fit between the margins, made even (a symbol's box is two cells), and no more than a
// drawing may hold: whatever the canvas, every grid point lies within the limits of a document.
int evenCells(int canvasSize, int cell) {
    int n = std::clamp((canvasSize - 2 * g_boardGridMargin) / cell, 0, kMaxGridCoordinate);
    return n - n % 2;
}
int centredOrigin(int canvasSize, int cells, int cell) {
    return g_boardGridMargin + std::max(0, canvasSize - 2 * g_boardGridMargin - cell * cells) / 2;
}
} // namespace

BoardGrid boardGridFor(int canvasWidth, int canvasHeight) {
    BoardGrid g;
    g.rows = evenCells(canvasHeight, g_boardCellHeight);
    g.cols = evenCells(canvasWidth, g_boardCellWidth);
    g.originY = centredOrigin(canvasHeight, g.rows, g_boardCellHeight);
    g.originX = centredOrigin(canvasWidth, g.cols, g_boardCellWidth);
    return g;
}

void updateBoardGrid(int canvasWidth, int canvasHeight) {
    const BoardGrid g = boardGridFor(canvasWidth, canvasHeight);
    g_boardGridRows = g.rows;
    g_boardGridCols = g.cols;
    g_boardOriginX = g.originX;
    g_boardOriginY = g.originY;
}

Point boardPixelOf(GridPoint p) {
    return {g_boardOriginX + g_boardCellWidth * p.col + g_boardPanX,
            g_boardOriginY + g_boardCellHeight * p.row + g_boardPanY};
}
