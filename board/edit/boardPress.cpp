// The left press of every board tool but the wire tool (boardWireTool.cpp).
#include "area/edit/componentFactory.h"
#include "board/edit/boardCommands.h"
#include "board/edit/boardEditing.h"
#include "board/edit/boardHitTests.h"
#include "board/edit/boardWireTool.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/model/connectivity.h"
#include "board/model/junctions.h"
#include "model/globals.h"

namespace {

BoardEffects placePart(Kind kind, int x, int y) {
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    if (const int hit = componentAtPoint(x, y)) {
        showInPanel(hit, fx);
        switchToSelectTool(fx);
        return fx;
    }
    GridPoint p;
    if (!snapToGridPoint(x, y, p)) return fx;
    const BoardBoxEntry* entry = boardEntryOfKind(kind);
    if (!entry) return fx;
    int& counter = g_boardKindCounters[static_cast<std::size_t>(entry->counterSlot)];
    if (kind == Kind::PowerSupply && counter != 0) {
        fx.message = kOnePowerSupplyOnly;
        switchToSelectTool(fx);
        return fx;
    }
    // Centred on the clicked grid point, the box kept on the grid.
    const GridPoint at = boxOnGrid(p.col - 1, p.row - 1);
    const int number = takePartNumber(kind, counter, g_boardComponents);
    const int index = g_boardComponents.append(makeBoardPart(kind, number, at.col, at.row));
    autoConnectComponent(index);
    showInPanel(index, fx);
    fx.redraw = true;
    return fx;
}

// One object per press: an arrow, else an annotation, else a wire at the snapped point, else a part.
BoardEffects deleteAt(int x, int y) {
    BoardEffects fx;
    g_boardDeleteHit = 0;
    fx.page = kBoardComponentPage;
    if (const int arrow = boardArrowAtPoint(x, y)) {
        g_boardArrows.removeAt(arrow);
    } else if (const int note = boardAnnotationAtPoint(x, y)) {
        g_boardAnnotations.removeAt(note);
    } else if (GridPoint p; snapToGridPoint(x, y, p) && wireAtPoint(p).wire) {
        const int wire = wireAtPoint(p).wire;
        removeWireFromJunctions(g_boardWires.at(wire).id);
        g_boardWires.removeAt(wire);
    } else if (const int part = componentAtPoint(x, y)) {
        const std::string selectedId = g_boardComponents.valid(g_boardSelected)
                                           ? g_boardComponents.at(g_boardSelected).id
                                           : std::string();
        const bool wasSelected = part == g_boardSelected;
        removeBoardPart(part);
        if (wasSelected) {
            g_boardSelected = 0;
            fx.clearPanel = true;
        } else {
            g_boardSelected = componentIndexById(g_boardComponents, selectedId);
        }
    } else {
        return fx;
    }
    g_boardDeleteHit = 1;
    fx.redraw = true;
    return fx;
}

// Recolours one arrow, annotation or wire; parts keep their colours.
BoardEffects paintAt(int x, int y) {
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    if (const int arrow = boardArrowAtPoint(x, y)) {
        g_boardArrows.at(arrow).colour = g_boardColour;
    } else if (const int note = boardAnnotationAtPoint(x, y)) {
        g_boardAnnotations.at(note).colour = g_boardColour;
    } else if (GridPoint p; snapToGridPoint(x, y, p) && wireAtPoint(p).wire) {
        g_boardWires.at(wireAtPoint(p).wire).colour = g_boardColour;
    } else {
        return fx;
    }
    fx.redraw = true;
    return fx;
}

// Grabs an arrow, else an annotation, else a part, for a drag; on empty canvas a drag pans.
BoardEffects grabAt(int x, int y) {
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    g_boardPressActive = 1;
    g_boardGrabbedAnnotation = g_boardGrabbedComponent = 0;
    g_boardGrabbedArrow = boardArrowAtPoint(x, y);
    if (g_boardGrabbedArrow) {
        const ArrowRecord& a = g_boardArrows.at(g_boardGrabbedArrow);
        g_boardGrabX = g_boardOriginX + a.tailX;
        g_boardGrabY = g_boardOriginY + a.tailY;
        return fx;
    }
    g_boardGrabbedAnnotation = boardAnnotationAtPoint(x, y);
    if (g_boardGrabbedAnnotation) {
        const AnnotationRecord& a = g_boardAnnotations.at(g_boardGrabbedAnnotation);
        g_boardGrabX = g_boardOriginX + a.x;
        g_boardGrabY = g_boardOriginY + a.y;
        return fx;
    }
    g_boardGrabbedComponent = componentAtPoint(x, y);
    if (g_boardGrabbedComponent) {
        const ComponentRecord& c = g_boardComponents.at(g_boardGrabbedComponent);
        g_boardGrabX = g_boardOriginX + g_boardCellWidth * c.x;
        g_boardGrabY = g_boardOriginY + g_boardCellHeight * c.y;
        showInPanel(g_boardGrabbedComponent, fx);
    }
    return fx;
}

BoardEffects pressWithTool(int x, int y) {
    switch (g_boardTool.type) {
    case ToolType::Place:
        return placePart(g_boardTool.kind, x, y);
    case ToolType::Wire:
        return boardWirePress(x, y);
    case ToolType::Delete:
        return deleteAt(x, y);
    case ToolType::Paint:
        return paintAt(x, y);
    case ToolType::Annotation: {
        BoardEffects fx;
        fx.page = kBoardAnnotationPage;
        fx.openAnnotationAt = Point{x, y};
        return fx;
    }
    case ToolType::Arrow: {
        BoardEffects fx;
        fx.page = kBoardArrowPage;
        g_boardPressActive = 1;
        return fx;
    }
    case ToolType::Select:
        return grabAt(x, y);
    }
    return {};
}

} // namespace

BoardEffects boardPress(int x, int y) {
    // A drag still held lost its release: it ends before this press starts anything, or its part
    // would stay disconnected and a later drop would move another part away from its junctions.
    const bool redrawn = finishBoardGesture().redraw;
    g_boardPressX = g_boardPointerX = x;
    g_boardPressY = g_boardPointerY = y;
    BoardEffects fx = pressWithTool(x, y);
    fx.redraw = fx.redraw || redrawn;
    return fx;
}
