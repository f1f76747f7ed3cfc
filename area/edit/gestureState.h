#pragma once
// State of the mouse gesture in progress on the experiment table: written by the left press
// and the move, read and ended by the release, the double-click and the gesture abort.
#include "model/records.h"

#include <string>
#include <vector>

extern int g_selectPressActive;
extern int g_carriedProbe; // 0 none, 1 red, 2 black
extern int g_drawingWire;
extern std::string g_wireStartTerminal;
extern std::vector<Point> g_wireInProgressPoints;
extern int g_drawingArrow;
extern int g_pressX;
extern int g_pressY;
extern int g_arrowEndX;
extern int g_arrowEndY;
extern int g_grabbedArrow;      // 1-based, 0 none
extern int g_grabbedAnnotation; // 1-based, 0 none
extern int g_draggingComponent;
extern std::vector<AttachedWire> g_wiresFromTerminal;
extern std::vector<AttachedWire> g_wiresToTerminal;
extern std::vector<AttachedWire> g_looseWiresAtTerminal;
extern int g_selectedWire; // 1-based, 0 none
extern int g_wireEndGrabbed;
extern int g_wireBendGrabbed; // index of the grabbed point, 0 none
extern int g_wireBendDragged;
extern std::vector<Point> g_wireDragPoints;
extern int g_sliderDragged;
extern int g_firstClipDragged;
extern int g_secondClipDragged;
extern int g_probeLeadsDirty;
extern int g_deleteHit;
// Kept by the press for the move: an arrow-tool press waiting for the pointer to move, and where
// the grabbed arrow, annotation or component stood at the press (g_pressX/Y hold the press point).
extern int g_arrowPressActive;
// Where the pointer was last seen on the canvas (press or move).
extern int g_pointerX;
extern int g_pointerY;
extern int g_grabX;
extern int g_grabY;
// The component whose body, slider or clip was grabbed (1-based, 0 none).
extern int g_grabbedComponent;
// Double-range meters: which positive terminal (1 or 2) the wire being drawn starts on, else 0.
extern int g_wireStartPositive;
// Slider and clip drags: pointer x minus the grabbed part's x at the press, and the clip's x then.
extern int g_grabOffsetX;

// Every gesture flag 0 and every gesture list empty.
void resetGestureState();
