#pragma once
// One segment of a board wire between two grid points, with the canvas's current pen.
#include "board/render/boardSymbolLook.h"
#include "model/point.h"
#include "platform/canvas.h"

// The canvas pixels the segment is drawn between, from the pixels of its two grid points: an
// axis-parallel segment is lengthened by one pixel at its end with the smaller coordinate, so
// that the 2-pixel pen closes the corners where segments meet; a slanted one is not.
BoardLine boardSegmentPixels(Point from, Point to);

// From and to are grid points; they are placed with the grid values and pan of the last redraw.
void drawBoardWireSegment(Canvas& canvas, GridPoint from, GridPoint to);
