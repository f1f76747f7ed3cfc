/*
 * Turns two grid points into canvas pixels and draws one segment between them.
 */
#include "board/render/drawBoardWireSegment.h"

#include "board/model/boardGrid.h"

BoardLine boardSegmentPixels(Point a, Point b) {
    // Example: from (100, 40) down to (100, 80), the segment is drawn from (100, 39) to (100, 80),
    // because the start has the smaller y.
    if (a.x == b.x && a.y < b.y) return {{a.x, a.y - 1}, b}; // down
    if (a.x == b.x && a.y > b.y) return {a, {b.x, b.y - 1}}; // up
    if (a.y == b.y && a.x < b.x) return {{a.x - 1, a.y}, b}; // right
    if (a.y == b.y && a.x > b.x) return {a, {b.x - 1, b.y}}; // left
    return {a, b};
}

void drawBoardWireSegment(Canvas& canvas, GridPoint from, GridPoint to) {
    const BoardLine l = boardSegmentPixels(boardPixelOf(from), boardPixelOf(to));
    canvas.line(l.from.x, l.from.y, l.to.x, l.to.y);
}
