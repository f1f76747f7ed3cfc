// Pointer movement and the left release: the arrow's rubber band, the wire's rubber band,
// dragging arrows, annotations and parts, dropping a part, and panning by whole cells.
#include "board/edit/boardCommands.h"
#include "board/edit/boardEditing.h"
#include "board/edit/boardHitTests.h"
#include "board/edit/boardWireTool.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "board/model/symbolCodes.h"
#include "model/globals.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kArrowEdgeZone = 15;

BoardEffects moveArrowTip(int x, int y, int canvasWidth, int canvasHeight) {
    BoardEffects fx;
    if (!g_boardDrawingArrow && (std::abs(x - g_boardPressX) >= 2 || std::abs(y - g_boardPressY) >= 2))
        g_boardDrawingArrow = 1;
    if (!g_boardDrawingArrow) return fx;
    g_boardArrowEndX = x;
    g_boardArrowEndY = y;
    fx.redraw = true;
    // Near the canvas's edge the pointer may leave the canvas: the arrow ends here.
    if (x < kArrowEdgeZone || y < kArrowEdgeZone || x > canvasWidth - kArrowEdgeZone ||
        y > canvasHeight - kArrowEdgeZone) {
        g_boardPressActive = 0;
        g_boardDrawingArrow = 0;
        appendBoardArrow(x, y);
    }
    return fx;
}

BoardEffects wireRubberBand(int x, int y) {
    BoardEffects fx;
    fx.redraw = true;
    const Point from = boardPixelOf(g_boardLastGridPoint);
    Point to{x, y};
    if (!g_boardWireInProgress.points.empty()) to = alongAnAxis(from, to);
    fx.wireRubberBand = BoardLine{from, to, g_boardWireInProgress.colour};
    return fx;
}

BoardEffects drag(int x, int y) {
    BoardEffects fx;
    fx.redraw = true;
    if (g_boardGrabbedArrow || g_boardGrabbedAnnotation || g_boardGrabbedComponent) {
        if (g_boardGrabbedArrow) {
            g_boardArrowDragged = 1;
        } else if (g_boardGrabbedAnnotation) {
            g_boardAnnotationDragged = 1;
        } else {
            g_boardComponentDragged = 1;
            if (!g_boardDragDetached && g_boardComponents.valid(g_boardGrabbedComponent)) {
                disconnectComponent(g_boardGrabbedComponent);
                ComponentRecord& c = g_boardComponents.at(g_boardGrabbedComponent);
                if (const SymbolCodeInfo* info = symbolCodeInfo(c.pictureNumber))
                    c.pictureNumber = info->plainCode;
                g_boardDragDetached = 1;
            }
        }
        g_boardDragX = g_boardGrabX + x - g_boardPressX;
        g_boardDragY = g_boardGrabY + y - g_boardPressY;
        return fx;
    }
    g_boardPanning = 1;
    g_boardPanX = x - g_boardPressX;
    g_boardPanY = y - g_boardPressY;
    return fx;
}

// The dragged part lands centred on the grid point under the pointer, replacing a part there.
void dropPart(int x, int y) {
    if (!g_boardComponents.valid(g_boardGrabbedComponent)) return;
    const std::string id = g_boardComponents.at(g_boardGrabbedComponent).id;
    if (const int under = componentAtPoint(x, y, g_boardGrabbedComponent)) removeBoardPart(under);
    const int index = componentIndexById(g_boardComponents, id);
    if (index == 0) return;
    g_boardGrabbedComponent = g_boardSelected = index;
    ComponentRecord& c = g_boardComponents.at(index);
    if (GridPoint p; snapToGridPoint(x, y, p)) {
        const GridPoint at = boxOnGrid(p.col - 1, p.row - 1);
        c.x = at.col;
        c.y = at.row;
    }
    autoConnectComponent(index);
}

// Whole cells, half a cell rounding away from zero.
int cellsMoved(int pixels, int cell) {
    return static_cast<int>(std::lround(double(pixels) / cell));
}

void panBy(int dc, int dr) {
    for (ComponentRecord& c : g_boardComponents) {
        c.x += dc;
        c.y += dr;
    }
    for (WireRecord& w : g_boardWires)
        for (Point& p : w.points)
            p = {p.x + dc, p.y + dr};
    for (JunctionRecord& j : g_boardJunctions)
        j.point = {j.point.col + dc, j.point.row + dr};
    const int dx = dc * g_boardCellWidth, dy = dr * g_boardCellHeight;
    for (AnnotationRecord& a : g_boardAnnotations) {
        a.x += dx;
        a.y += dy;
    }
    for (ArrowRecord& a : g_boardArrows) {
        a.tailX += dx;
        a.tailY += dy;
    }
}

} // namespace

BoardEffects boardMove(int x, int y, int canvasWidth, int canvasHeight) {
    g_boardPointerX = x;
    g_boardPointerY = y;
    if (g_boardPressActive && g_boardTool.is(ToolType::Arrow))
        return moveArrowTip(x, y, canvasWidth, canvasHeight);
    if (g_boardDrawingWire) return wireRubberBand(x, y);
    if (g_boardTool.is(ToolType::Select) && g_boardPressActive) return drag(x, y);
    return {};
}

BoardEffects boardRelease(int x, int y) {
    BoardEffects fx;
    g_boardPressActive = 0;
    if (g_boardDrawingArrow) {
        g_boardDrawingArrow = 0;
        appendBoardArrow(x, y);
        fx.redraw = true; // the rubber band may differ from the arrow stored
    } else if (g_boardArrowDragged) {
        g_boardArrowDragged = 0;
        if (g_boardArrows.valid(g_boardGrabbedArrow)) {
            g_boardArrows.at(g_boardGrabbedArrow).tailX = g_boardDragX - g_boardOriginX;
            g_boardArrows.at(g_boardGrabbedArrow).tailY = g_boardDragY - g_boardOriginY;
        }
        fx.redraw = true;
    } else if (g_boardAnnotationDragged) {
        g_boardAnnotationDragged = 0;
        if (g_boardAnnotations.valid(g_boardGrabbedAnnotation)) {
            g_boardAnnotations.at(g_boardGrabbedAnnotation).x = g_boardDragX - g_boardOriginX;
            g_boardAnnotations.at(g_boardGrabbedAnnotation).y = g_boardDragY - g_boardOriginY;
        }
        fx.redraw = true;
    } else if (g_boardComponentDragged) {
        g_boardComponentDragged = 0;
        g_boardDragDetached = 0;
        dropPart(x, y);
        fx.redraw = true;
    } else if (g_boardPanning) {
        g_boardPanning = 0;
        g_boardPanX = g_boardPanY = 0;
        panBy(cellsMoved(x - g_boardPressX, g_boardCellWidth),
              cellsMoved(y - g_boardPressY, g_boardCellHeight));
        fx.redraw = true;
    }
    g_boardGrabbedArrow = g_boardGrabbedAnnotation = g_boardGrabbedComponent = 0;
    return fx;
}

BoardEffects finishBoardGesture() {
    const bool held = g_boardPressActive || g_boardDrawingArrow || g_boardArrowDragged ||
                      g_boardAnnotationDragged || g_boardComponentDragged || g_boardPanning;
    return held ? boardRelease(g_boardPointerX, g_boardPointerY) : BoardEffects{};
}

void appendBoardArrow(int x, int y) {
    ArrowRecord a;
    a.type = g_boardArrowType;
    a.colour = g_boardColour;
    a.blade = g_boardArrowBlade;
    a.shaft = g_boardArrowShaft;
    a.tailX = g_boardPressX - g_boardOriginX;
    a.tailY = g_boardPressY - g_boardOriginY;
    a.dx = x - g_boardPressX;
    a.dy = y - g_boardPressY;
    g_boardArrows.append(a);
    g_boardPressX = g_boardPressY = g_boardArrowEndX = g_boardArrowEndY = 0;
}
