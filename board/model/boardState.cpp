/*
 * Defines the board's view and gesture globals, with the values a newly opened window starts from,
 * and the two resets that restore them. resetBoardView calls resetBoardGestures first, then
 * restores the grid flag, the tool and the colour. The habits and arrow settings are left alone,
 * for readBoardSettings to load.
 */
#include "board/model/boardState.h"

#include "model/globals.h"

int g_boardGridRows = 0;
int g_boardGridCols = 0;
int g_boardOriginX = 0;
int g_boardOriginY = 0;
int g_boardPanX = 0;
int g_boardPanY = 0;
int g_boardGridShown = 1;

// This matches the tool resetBoardView restores.
Tool g_boardTool = Tool::place(Kind::PowerSupply);
int g_boardColour = 0;
int g_boardShowNames = 1;
int g_boardNamesInCircle = 1;
int g_boardShowPolarity = 1;
int g_boardArrowType = 0;
// 15 and 3 are the same defaults the stored arrow settings fall back to.
int g_boardArrowBlade = 15;
int g_boardArrowShaft = 3;

int g_boardPressX = 0;
int g_boardPressY = 0;
int g_boardPressActive = 0;
int g_boardPointerX = 0;
int g_boardPointerY = 0;
int g_boardGrabbedArrow = 0;
int g_boardGrabbedAnnotation = 0;
int g_boardGrabbedComponent = 0;
int g_boardGrabX = 0;
int g_boardGrabY = 0;
int g_boardDragX = 0;
int g_boardDragY = 0;
int g_boardArrowDragged = 0;
int g_boardAnnotationDragged = 0;
int g_boardComponentDragged = 0;
int g_boardDragDetached = 0;
int g_boardPanning = 0;
int g_boardDrawingArrow = 0;
int g_boardArrowEndX = 0;
int g_boardArrowEndY = 0;
int g_boardDrawingWire = 0;
GridPoint g_boardLastGridPoint;
int g_boardDeleteHit = 0;

void resetBoardGestures() {
    g_boardPressX = g_boardPressY = 0;
    g_boardPressActive = 0;
    g_boardPointerX = g_boardPointerY = 0;
    g_boardGrabbedArrow = g_boardGrabbedAnnotation = g_boardGrabbedComponent = 0;
    g_boardGrabX = g_boardGrabY = 0;
    g_boardDragX = g_boardDragY = 0;
    g_boardArrowDragged = g_boardAnnotationDragged = g_boardComponentDragged = 0;
    g_boardDragDetached = 0;
    g_boardPanning = 0;
    // The pan offsets are cleared here too, so content is drawn at its grid place again.
    g_boardPanX = g_boardPanY = 0;
    g_boardDrawingArrow = 0;
    g_boardArrowEndX = g_boardArrowEndY = 0;
    g_boardDrawingWire = 0;
    // The wire in progress is emptied together with its drawing flag, so a later press cannot
    // resume a stale wire.
    g_boardWireInProgress = WireRecord{};
    g_boardLastGridPoint = GridPoint{};
    g_boardDeleteHit = 0;
}

void resetBoardView() {
    resetBoardGestures();
    g_boardGridShown = 1;
    g_boardTool = Tool::place(Kind::PowerSupply);
    g_boardColour = 0;
}
