/*
 * Helpers that the board commands share; those taking BoardEffects change the global board state
 * and record in fx what the window must then do.
 */
#include "board/edit/boardEditing.h"

#include "area/edit/componentFactory.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <algorithm>

ComponentRecord makeBoardPart(Kind kind, int number, int col, int row) {
    ComponentRecord c;
    initComponentRecord(kind, g_boardComponents, kFactoryBoardMode, number, col, row, c);
    return c;
}

void switchToSelectTool(BoardEffects& fx) {
    g_boardTool = Tool::select();
    fx.selectTool = true;
}

void showInPanel(int index, BoardEffects& fx) {
    g_boardSelected = index;
    fx.showPanelFor = index;
}

void removeBoardPart(int index) {
    if (!g_boardComponents.valid(index)) return;
    disconnectComponent(index);
    // Clearing the power counter lets placePart accept a new supply.
    if (g_boardComponents.at(index).kind == Kind::PowerSupply)
        g_boardKindCounters[kBoardPowerCounterSlot] = 0;
    g_boardComponents.removeAt(index);
}

GridPoint boxOnGrid(int col, int row) {
    // Clamped to 0 up to the grid size less 2, because the box spans two cells; for example, 20
    // columns allow col 0 to 18.
    return {std::max(0, std::min(col, g_boardGridCols - 2)), std::max(0, std::min(row, g_boardGridRows - 2))};
}
