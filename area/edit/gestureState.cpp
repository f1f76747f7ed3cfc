/*
 * Defines the gesture state shared by the canvas editor. It holds integer flags and indices, the
 * press, grab and pointer coordinates, the wire being drawn, and the three lists of wires attached
 * to a dragged part. resetGestureState puts every one back to zero or empty; abortCanvasGesture
 * and clearComponentsOfExperiment call it.
 */
#include "area/edit/gestureState.h"

int g_selectPressActive = 0;
int g_carriedProbe = 0;
int g_drawingWire = 0;
std::string g_wireStartTerminal;
std::vector<Point> g_wireInProgressPoints;
int g_drawingArrow = 0;
int g_pressX = 0;
int g_pressY = 0;
int g_arrowEndX = 0;
int g_arrowEndY = 0;
int g_grabbedArrow = 0;
int g_grabbedAnnotation = 0;
int g_draggingComponent = 0;
std::vector<AttachedWire> g_wiresFromTerminal;
std::vector<AttachedWire> g_wiresToTerminal;
std::vector<AttachedWire> g_looseWiresAtTerminal;
int g_selectedWire = 0;
int g_wireEndGrabbed = 0;
int g_wireBendGrabbed = 0;
int g_wireBendDragged = 0;
std::vector<Point> g_wireDragPoints;
int g_sliderDragged = 0;
int g_firstClipDragged = 0;
int g_secondClipDragged = 0;
// Set to 1 at a grab so that the next clip drag notes the probe tips resting on the terminal and
// clears it.
int g_probeLeadsDirty = 0;
int g_deleteHit = 0;
int g_arrowPressActive = 0;
int g_pointerX = 0;
int g_pointerY = 0;
int g_grabX = 0;
int g_grabY = 0;
int g_grabOffsetX = 0;
int g_grabbedComponent = 0;
int g_wireStartPositive = 0;

void resetGestureState() {
    g_selectPressActive = g_carriedProbe = g_drawingWire = g_drawingArrow = 0;
    g_wireStartTerminal.clear();
    g_wireInProgressPoints.clear();
    g_pressX = g_pressY = g_arrowEndX = g_arrowEndY = 0;
    g_grabbedArrow = g_grabbedAnnotation = g_draggingComponent = 0;
    g_wiresFromTerminal.clear();
    g_wiresToTerminal.clear();
    g_looseWiresAtTerminal.clear();
    g_selectedWire = g_wireEndGrabbed = g_wireBendGrabbed = g_wireBendDragged = 0;
    g_wireDragPoints.clear();
    g_sliderDragged = g_firstClipDragged = g_secondClipDragged = 0;
    g_probeLeadsDirty = g_deleteHit = 0;
    g_pointerX = g_pointerY = 0;
    // g_selectedWire is zeroed here too, so a caller keeping the selection must save it first, as
    // abortCanvasGesture does.
    g_arrowPressActive = g_grabX = g_grabY = g_grabOffsetX = g_grabbedComponent = g_wireStartPositive = 0;
}
