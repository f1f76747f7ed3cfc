// Pointer movement and the left release: the arrow's rubber band, the wire's rubber band,
// dragging arrows, annotations and parts, dropping a part, and panning by whole cells.
#include "board/edit/boardCommands.h"
#include "board/edit/boardEditing.h"
#include "board/edit/boardHitTests.h"
#include "board/edit/boardWireTool.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "model/symbolCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kArrowEdgeZone = 15;

// Where a dragged object is drawn (canvas pixels): wherever the pointer went, within twice the
// pixel limits, so that it lands on the limits' edge when it is let go (the grid's origin lies
// within the limits).
int heldDrag(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -2LL * kMaxPixelCoordinate, 2LL * kMaxPixelCoordinate));
}

// A dragged arrow's tail, held so that both its ends stay within the pixel limits.
int arrowTailHeld(long long tail, int d) {
    return static_cast<int>(std::clamp<long long>(tail, -kMaxPixelCoordinate - std::min(d, 0),
                                                  kMaxPixelCoordinate - std::max(d, 0)));
}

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
        g_boardDragX = heldDrag(static_cast<long long>(g_boardGrabX) + x - g_boardPressX);
        g_boardDragY = heldDrag(static_cast<long long>(g_boardGrabY) + y - g_boardPressY);
        return fx;
    }
    g_boardPanning = 1;
    g_boardPanX = heldToPixelLimit(static_cast<long long>(x) - g_boardPressX);
    g_boardPanY = heldToPixelLimit(static_cast<long long>(y) - g_boardPressY);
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
int cellsMoved(long long pixels, int cell) {
    return static_cast<int>(std::llround(double(pixels) / cell));
}

long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
long long ceilDiv(long long a, long long b) {
    return -floorDiv(-a, b);
}

// The steps of a pan along one axis that keep every place within the limits a document may hold:
// a drawing panned far away and back stays one the board can open again.
class PanSteps {
  public:
    // Keeps v + steps x scale within [low, high].
    void keep(long long v, long long scale, long long low, long long high) {
        low_ = std::max(low_, ceilDiv(low - v, scale));
        high_ = std::min(high_, floorDiv(high - v, scale));
    }
    void keepOnGrid(long long v, int boxCells = 0) {
        keep(v, 1, -kMaxGridCoordinate, kMaxGridCoordinate - boxCells);
    }
    void keepInPixels(long long v, int cell) { keep(v, cell, -kMaxPixelCoordinate, kMaxPixelCoordinate); }
    int held(int steps) const {
        if (low_ > high_) return 0;
        return static_cast<int>(std::clamp<long long>(steps, low_, high_));
    }

  private:
    long long low_ = -(1LL << 40);
    long long high_ = 1LL << 40;
};

// How far the pan may go along the columns (or rows): every box with its side points, wire point
// and junction on the grid's limits, every annotation and arrow end on the pixel limits.
int heldPan(int steps, bool columns) {
    PanSteps pan;
    const int cell = columns ? g_boardCellWidth : g_boardCellHeight;
    for (const ComponentRecord& c : g_boardComponents)
        pan.keepOnGrid(columns ? c.x : c.y, 2);
    for (const WireRecord& w : g_boardWires)
        for (Point p : w.points)
            pan.keepOnGrid(columns ? p.x : p.y);
    for (const JunctionRecord& j : g_boardJunctions)
        pan.keepOnGrid(columns ? j.point.col : j.point.row);
    for (const AnnotationRecord& a : g_boardAnnotations)
        pan.keepInPixels(columns ? a.x : a.y, cell);
    for (const ArrowRecord& a : g_boardArrows) {
        const int tail = columns ? a.tailX : a.tailY;
        pan.keepInPixels(tail, cell);
        pan.keepInPixels(static_cast<long long>(tail) + (columns ? a.dx : a.dy), cell);
    }
    return pan.held(steps);
}

void panBy(int dc, int dr) {
    dc = heldPan(dc, true);
    dr = heldPan(dr, false);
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
            ArrowRecord& a = g_boardArrows.at(g_boardGrabbedArrow);
            a.tailX = arrowTailHeld(static_cast<long long>(g_boardDragX) - g_boardOriginX, a.dx);
            a.tailY = arrowTailHeld(static_cast<long long>(g_boardDragY) - g_boardOriginY, a.dy);
        }
        fx.redraw = true;
    } else if (g_boardAnnotationDragged) {
        g_boardAnnotationDragged = 0;
        if (g_boardAnnotations.valid(g_boardGrabbedAnnotation)) {
            g_boardAnnotations.at(g_boardGrabbedAnnotation).x =
                heldToPixelLimit(static_cast<long long>(g_boardDragX) - g_boardOriginX);
            g_boardAnnotations.at(g_boardGrabbedAnnotation).y =
                heldToPixelLimit(static_cast<long long>(g_boardDragY) - g_boardOriginY);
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
        panBy(cellsMoved(static_cast<long long>(x) - g_boardPressX, g_boardCellWidth),
              cellsMoved(static_cast<long long>(y) - g_boardPressY, g_boardCellHeight));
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
    // Both ends within the limits a document may hold, wherever the pointer went.
    a.tailX = heldToPixelLimit(static_cast<long long>(g_boardPressX) - g_boardOriginX);
    a.tailY = heldToPixelLimit(static_cast<long long>(g_boardPressY) - g_boardOriginY);
    a.dx = heldToPixelLimit(static_cast<long long>(x) - g_boardOriginX) - a.tailX;
    a.dy = heldToPixelLimit(static_cast<long long>(y) - g_boardOriginY) - a.tailY;
    g_boardArrows.append(a);
    g_boardPressX = g_boardPressY = g_boardArrowEndX = g_boardArrowEndY = 0;
}
