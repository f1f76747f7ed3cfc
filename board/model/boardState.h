#pragma once
// The drawing board's view and gesture state, beside the board's collections of the global model
// (model/globals.h). The grid values are recomputed from the canvas size at every redraw; the
// mouse handlers use those of the last redraw.
#include "model/point.h"
#include "model/tool.h"

inline constexpr int g_boardCellWidth = 30;
inline constexpr int g_boardCellHeight = 30;
inline constexpr int g_boardGridMargin = 20;

// ---- Grid (written by the renderer) ----
extern int g_boardGridRows; // always even
extern int g_boardGridCols;
extern int g_boardOriginX; // canvas pixel of grid point (0, 0)
extern int g_boardOriginY;
extern int g_boardPanX; // pixels, non-zero only while the board is panned
extern int g_boardPanY;
extern int g_boardGridShown; // 1 when the window opens; never stored

// ---- Tool, colour, habits, arrow settings ----
extern Tool g_boardTool;  // placing "电源" when the window opens
extern int g_boardColour; // 0x00BBGGRR
extern int g_boardShowNames;
extern int g_boardNamesInCircle;
extern int g_boardShowPolarity;
extern int g_boardArrowType; // 0 solid, 1 open
extern int g_boardArrowBlade;
extern int g_boardArrowShaft;

// ---- Gesture state of the canvas's press, move and release ----
extern int g_boardPressX; // pixel point of the last left press
extern int g_boardPressY;
extern int g_boardPressActive;
extern int g_boardPointerX; // where the pointer was last seen on the canvas (press or move)
extern int g_boardPointerY;
extern int g_boardGrabbedArrow; // 1-based, 0 none
extern int g_boardGrabbedAnnotation;
extern int g_boardGrabbedComponent;
extern int g_boardGrabX; // pixel position of the grabbed object at the press
extern int g_boardGrabY;
extern int g_boardDragX; // where the dragged object is drawn
extern int g_boardDragY;
extern int g_boardArrowDragged;
extern int g_boardAnnotationDragged;
extern int g_boardComponentDragged;
extern int g_boardDragDetached; // the dragged component was disconnected on the first move
extern int g_boardPanning;
extern int g_boardDrawingArrow;
extern int g_boardArrowEndX;
extern int g_boardArrowEndY;
extern int g_boardDrawingWire; // the wire in progress is g_boardWireInProgress
extern GridPoint g_boardLastGridPoint;
extern int g_boardDeleteHit; // the last delete-tool press deleted something

// Every gesture variable back to rest and the wire in progress emptied (clearing or closing the
// board, so a reopened board shows no stale rubber band and stores no one-point wire).
void resetBoardGestures();
// The view and gesture state as the window finds it when it opens: grid shown, placing the power
// supply, black, no pan; the habits and arrow settings are the window's to read from the settings.
void resetBoardView();
