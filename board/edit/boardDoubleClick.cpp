// The double-click on the board canvas, and renaming the selected part.
#include "board/edit/boardCommands.h"
#include "board/edit/boardEditing.h"
#include "board/edit/boardHitTests.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "model/symbolCodes.h"

#include <array>

namespace {

// A double-throw switch's three codes in one orientation: blade in the middle, thrown toward the
// first half (left or up), thrown toward the second half (right or down). A click on the half its
// blade already points to brings it back to the middle; one on the other half throws it there.
struct ThrowCodes {
    int middle, first, second;
    bool acrossLeftRight; // throws left and right, else up and down
};
constexpr std::array<ThrowCodes, 4> kThrows = {
    {{9, 10, 11, true}, {12, 13, 14, true}, {15, 16, 17, false}, {18, 19, 20, false}}};

// The code a double-click on a part gives; the same code when nothing changes.
int doubleClickedCode(int index, bool rightHalf, bool lowerHalf) {
    const int code = g_boardComponents.at(index).pictureNumber;
    if (code >= 5 && code <= 8) return code % 2 == 1 ? code + 1 : code - 1; // open <-> closed
    for (const ThrowCodes& t : kThrows) {
        if (code != t.middle && code != t.first && code != t.second) continue;
        const bool second = t.acrossLeftRight ? rightHalf : lowerHalf;
        const int target = second ? t.second : t.first;
        return code == target ? t.middle : target;
    }
    if (code >= 29 && code <= 32) { // full rheostat -> drawn without its unconnected end
        const int end = unconnectedRheostatEnd(index);
        if (end == 0) return code;
        return 51 + 2 * (code - 29) + (end == 1 ? 1 : 0);
    }
    if (code >= 51 && code <= 58) return symbolCodeInfo(code)->plainCode;
    return code;
}

BoardEffects operatePart(int x, int y) {
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    const int index = componentAtPoint(x, y);
    if (index == 0) return fx;
    g_boardSelected = index;
    ComponentRecord& c = g_boardComponents.at(index);
    const bool right = x - (g_boardOriginX + c.x * g_boardCellWidth + 30) > 0;
    const bool lower = y - (g_boardOriginY + c.y * g_boardCellHeight + 30) > 0;
    const int code = doubleClickedCode(index, right, lower);
    if (code == c.pictureNumber) return fx;
    c.pictureNumber = code;
    boardSymbolState(c) = switchStateForSymbol(code);
    showInPanel(index, fx);
    // Given back its left-out end, the rheostat may now meet wires or terminals there.
    if (code >= 29 && code <= 32) autoConnectComponent(index);
    fx.redraw = true;
    return fx;
}

} // namespace

int unconnectedRheostatEnd(int index) {
    if (!g_boardComponents.valid(index)) return 0;
    const std::string id = g_boardComponents.at(index).id;
    const std::string right = id + "右∨", left = id + "左∧";
    bool rightFound = false, leftFound = false;
    for (const JunctionRecord& j : g_boardJunctions) {
        for (const std::string& t : j.terminals) {
            rightFound = rightFound || t == right;
            leftFound = leftFound || t == left;
        }
        if (rightFound && leftFound) break;
    }
    if (rightFound != leftFound) return rightFound ? 1 : 2;
    return 0;
}

BoardEffects boardDoubleClick(int x, int y) {
    if (g_boardTool.is(ToolType::Select)) return operatePart(x, y);
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    // The first click of the double-click deleted nothing: the place was empty.
    if (g_boardTool.is(ToolType::Delete) && g_boardDeleteHit == 0) fx.confirmClearDrawing = true;
    return fx;
}

BoardEffects boardNameEditPress() {
    BoardEffects fx;
    if (!g_boardComponents.valid(g_boardSelected)) return fx;
    g_paramOperation = "修改手绘元件名称";
    fx.openNameDialog = true;
    return fx;
}
