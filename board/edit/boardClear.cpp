// Turning the selected part, and emptying the drawing or the whole board.
#include "board/edit/boardCommands.h"
#include "board/edit/boardEditing.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "board/model/junctions.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "model/symbolCodes.h"

BoardEffects boardTurnSelected(SymbolTurn turn) {
    // A part still dragged is dropped first: turned while detached, it would be connected twice.
    BoardEffects fx = finishBoardGesture();
    switchToSelectTool(fx);
    if (!g_boardComponents.valid(g_boardSelected)) return fx;
    ComponentRecord& c = g_boardComponents.at(g_boardSelected);
    // A code no part may hold (a picture-only circle, or none at all) stays as it is.
    if (!isStoredSymbolCode(c.pictureNumber)) return fx;
    const int code = turnSymbol(c.pictureNumber, turn);
    disconnectComponent(g_boardSelected);
    c.pictureNumber = code;
    boardSymbolState(c) = switchStateForSymbol(code);
    autoConnectComponent(g_boardSelected);
    fx.redraw = true;
    return fx;
}

BoardEffects clearBoardDrawing() {
    BoardEffects fx;
    fx.redraw = true;
    if (g_boardDrawingWire) removeWireFromJunctions(g_boardWireInProgress.id);
    g_boardDrawingWire = 0;
    g_boardWireInProgress = WireRecord{};
    // Wire by wire, so the junctions of terminals that touch each other stay.
    for (const WireRecord& w : g_boardWires)
        removeWireFromJunctions(w.id);
    g_boardWires.clear();
    g_boardAnnotations.clear();
    g_boardArrows.clear();
    return fx;
}

BoardEffects clearBoardModel() {
    resetBoardModel();
    resetBoardGestures();
    BoardEffects fx;
    fx.redraw = true;
    fx.page = kBoardComponentPage;
    fx.clearPanel = true;
    return fx;
}
