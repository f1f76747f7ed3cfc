#include "area/edit/arrows.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/deleteComponent.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/hitTests.h"
#include "area/edit/placement.h"
#include "area/edit/wireEdits.h"
#include "model/globals.h"

namespace {

// One object per press: an arrow, an annotation, a wire, then a component (first to last).
void deleteToolPress(int x, int y) {
    g_deleteHit = 0;
    if (const int arrow = hitTestArrow(x, y)) {
        g_arrows.removeAt(arrow);
        g_deleteHit = 1;
        redrawTable();
    } else if (const int note = hitTestAnnotation(x, y)) {
        g_annotations.removeAt(note);
        g_deleteHit = 1;
        redrawTable();
    } else if (deleteWireAtPoint(x, y)) {
        g_deleteHit = 1;
    } else if (const int part = firstComponentAt(x, y)) {
        g_deleteHit = 1;
        deleteComponent(part);
    }
}

// One object per press: an arrow, an annotation's text, then a wire; components keep their colours.
void brushPress(int x, int y) {
    if (const int arrow = hitTestArrow(x, y)) {
        g_arrows.at(arrow).colour = g_currentColour;
        redrawTable();
    } else if (const int note = hitTestAnnotation(x, y)) {
        g_annotations.at(note).colour = g_currentColour;
        redrawTable();
    } else {
        recolorWireAtPoint(x, y);
    }
}

} // namespace

void onDisplayCanvasLeftDown(int x, int y) {
    // A gesture still held lost its release (a modal box, a focus change): it ends first, where
    // the pointer was last seen, or its grabbed part, wire end and wire lists would carry over
    // into this press.
    if (g_selectPressActive || g_arrowPressActive) onDisplayCanvasLeftUp(g_pointerX, g_pointerY);
    g_pointerX = x;
    g_pointerY = y;
    const Tool tool = g_currentTool;
    switch (tool.type) {
    case ToolType::Select:
        selectToolPress(x, y);
        break;
    case ToolType::Wire:
        wireToolPress(x, y);
        break;
    case ToolType::Delete:
        deleteToolPress(x, y);
        break;
    case ToolType::Paint:
        brushPress(x, y);
        break;
    case ToolType::Arrow:
        g_pressX = x;
        g_pressY = y;
        g_arrowPressActive = 1;
        break;
    case ToolType::Annotation: // the annotation editor takes the press
        break;
    case ToolType::Place:
        placeComponent(tool.kind, x, y);
        break;
    }
    editorHost().lockWiredSettings();
}
