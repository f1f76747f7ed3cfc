/*
 * Paints the whole board back to front on a cleared canvas, taking everything from the board
 * globals. The order is grid, components, wires, the wire in progress, junction dots, annotations,
 * arrows, the arrow being drawn, and last the dragged object, so that it lies on top. An object
 * being dragged is skipped in its stored place and drawn once at the drag point.
 */
#include "board/render/renderBoard.h"

#include "area/render/drawArrow.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/render/boardRenderTarget.h"
#include "board/render/drawBoardAnnotation.h"
#include "board/render/drawBoardSymbol.h"
#include "board/render/drawBoardWireSegment.h"
#include "model/globals.h"

namespace {

constexpr int kGridDark = 0xC0C0C0;  // even lines, which bound the component boxes
constexpr int kGridLight = 0xECECEC; // odd lines, through the boxes' middles

void setGridPen(Canvas& canvas, int line) {
    canvas.setPen(line % 2 == 0 ? kGridDark : kGridLight, 1, PenStyle::Dot);
    canvas.setPenCap(PenCap::Flat); // square dots, and far cheaper on a dense screen than round ones
}

// The grid stays put while the board is panned.
void drawGrid(Canvas& canvas) {
    // right and bottom are the pixels of the last grid line. Example: origin 10, cell width 30 and
    // 4 columns give right = 130, so every row line spans all the cells.
    const int right = g_boardOriginX + g_boardCellWidth * g_boardGridCols;
    const int bottom = g_boardOriginY + g_boardCellHeight * g_boardGridRows;
    for (int i = 0; i <= g_boardGridRows; ++i) {
        setGridPen(canvas, i);
        const int y = g_boardOriginY + g_boardCellHeight * i;
        canvas.line(g_boardOriginX, y, right, y);
    }
    for (int j = 0; j <= g_boardGridCols; ++j) {
        setGridPen(canvas, j);
        const int x = g_boardOriginX + g_boardCellWidth * j;
        canvas.line(x, g_boardOriginY, x, bottom);
    }
}

void drawWire(Canvas& canvas, const WireRecord& w) {
    canvas.setPen(w.colour, 2, PenStyle::Solid);
    // The loop starts at 1 so that each segment joins two consecutive points. A wire with fewer
    // than two points draws nothing, and this includes an empty wire in progress.
    for (std::size_t i = 1; i < w.points.size(); ++i)
        drawBoardWireSegment(canvas, toGridPoint(w.points[i - 1]), toGridPoint(w.points[i]));
}

Point boxPixel(const ComponentRecord& c) {
    return boardPixelOf({c.x, c.y});
}

// Annotations and arrows lie in pixels from the grid origin.
Point boardPlace(int x, int y) {
    // Unlike the grid, these places move with the pan.
    return {g_boardOriginX + x + g_boardPanX, g_boardOriginY + y + g_boardPanY};
}

void drawBoardArrow(Canvas& canvas, const ArrowRecord& a, Point tail) {
    drawArrow(canvas, a.type, a.colour, a.blade, a.shaft, tail.x, tail.y, a.dx, a.dy);
}

bool draggingComponent() {
    // Both the flag and a valid selection are needed, so a stale selected index neither hides a
    // component nor draws one.
    return g_boardComponentDragged == 1 && g_boardComponents.valid(g_boardSelected);
}

// The first of the dragged arrow, annotation and component, on top of everything.
void drawDraggedObject(Canvas& canvas) {
    if (g_boardArrowDragged == 1) {
        if (g_boardArrows.valid(g_boardGrabbedArrow))
            drawBoardArrow(canvas, g_boardArrows.at(g_boardGrabbedArrow), {g_boardDragX, g_boardDragY});
    } else if (g_boardAnnotationDragged == 1) {
        if (g_boardAnnotations.valid(g_boardGrabbedAnnotation))
            drawBoardAnnotation(canvas, g_boardAnnotations.at(g_boardGrabbedAnnotation), 1, g_boardDragX,
                                g_boardDragY);
    } else if (draggingComponent()) {
        drawBoardSymbol(canvas, g_boardSelected, g_boardDragX, g_boardDragY);
    }
}

} // namespace

void drawBoard(Canvas& canvas) {
    canvas.clear(0xFFFFFF);
    canvas.setTextColour(0);
    canvas.setFont(g_defaultFont);
    canvas.setPen(0, 1, PenStyle::Dot);
    // Runs before any drawing, because the grid lines, box pixels and segment pixels below come
    // from the values it sets for this canvas size.
    updateBoardGrid(canvas.width(), canvas.height());
    if (g_boardGridShown == 1) drawGrid(canvas);

    canvas.setPen(0, 2, PenStyle::Solid);
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        // The dragged component is left out here; drawDraggedObject draws it at the drag point.
        if (draggingComponent() && i == g_boardSelected) continue;
        const Point p = boxPixel(g_boardComponents.at(i));
        drawBoardSymbol(canvas, i, p.x, p.y);
    }
    for (const WireRecord& w : g_boardWires)
        drawWire(canvas, w);
    drawWire(canvas, g_boardWireInProgress);

    // The pen is set again because drawWire left the last wire's colour on the canvas.
    canvas.setPen(0, 2, PenStyle::Solid);
    canvas.setBrush(0);
    // Only junctions with dot 1 get a filled circle, 6 pixels across, centred on their point.
    // Example: a point at (200, 90) fills (197, 87) to (203, 93).
    for (const JunctionRecord& j : g_boardJunctions) {
        if (j.dot != 1) continue;
        const Point p = boardPixelOf(j.point);
        canvas.ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }

    for (int i = 1; i <= g_boardAnnotations.count(); ++i)
        if (!(g_boardAnnotationDragged == 1 && i == g_boardGrabbedAnnotation))
            drawBoardAnnotation(canvas, g_boardAnnotations.at(i), 0, 0, 0);
    for (int i = 1; i <= g_boardArrows.count(); ++i) {
        const ArrowRecord& a = g_boardArrows.at(i);
        if (!(g_boardArrowDragged == 1 && i == g_boardGrabbedArrow))
            drawBoardArrow(canvas, a, boardPlace(a.tailX, a.tailY));
    }
    // The arrow being drawn goes from the press point to the current end, in canvas pixels with no
    // pan added, and its direction is passed as an offset. Example: press (50, 60) and end (80,
    // 40) give dx 30 and dy -20.
    if (g_boardDrawingArrow == 1)
        drawArrow(canvas, g_boardArrowType, g_boardColour, g_boardArrowBlade, g_boardArrowShaft,
                  g_boardPressX, g_boardPressY, g_boardArrowEndX - g_boardPressX,
                  g_boardArrowEndY - g_boardPressY);
    drawDraggedObject(canvas);
}

void renderBoard() {
    // With no registered target nothing is drawn. Otherwise the target hands drawBoard its canvas.
    if (boardTarget()) boardTarget().draw([](Canvas& canvas) { drawBoard(canvas); });
}
