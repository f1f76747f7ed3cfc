/*
 * Runs the wire tool. Each left press snaps to a grid point and is forced onto an axis from the
 * last point. The press then starts a wire on a wire or terminal, adds a turning point on empty
 * grid, or ends the wire on a wire or terminal. g_boardDrawingWire marks a wire in progress, held
 * in g_boardWireInProgress, and g_boardLastGridPoint is the point the axis rule measures from. A
 * right press or lost focus ends the wire through finishBoardWire, which stores it only with two
 * or more points.
 */
#include "board/edit/boardWireTool.h"

#include "board/edit/boardEditing.h"
#include "board/edit/boardHitTests.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "board/model/junctions.h"
#include "model/globals.h"

#include <cstdlib>

namespace {

// Joins the wire in progress at P as a wire starting (or ending) there: to the wire through P, or
// to the junction of the terminal on P.
void joinWireInProgress(bool starting, GridPoint p, const WireAtPoint& onWire, const std::string& terminal) {
    // A starting join passes the id as the starting wire and 0 as the ending one, and an ending
    // join swaps them, so the junction records the wire's direction.
    const int id = g_boardWireInProgress.id;
    if (onWire.wire)
        joinAtWirePoint(starting ? id : 0, starting ? 0 : id, "", onWire.wire, p, onWire.position,
                        onWire.isVertex);
    else
        addToJunctionAtPoint(p, starting ? id : 0, starting ? 0 : id, terminal);
}

} // namespace

Point alongAnAxis(Point from, Point to) {
    if (to.x == from.x || to.y == from.y) return to;
    // The larger change wins, and a tie counts as horizontal. For example, from (2,3) to (5,4)
    // gives (5,3); from (2,3) to (4,5) gives (4,3).
    if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) return {to.x, from.y};
    return {from.x, to.y};
}

BoardEffects boardWirePress(int x, int y) {
    BoardEffects fx;
    fx.page = kBoardComponentPage;
    // With no parts on the board no wire can start; only the page is reported.
    if (g_boardComponents.empty()) return fx;
    GridPoint p;
    if (!snapToGridPoint(x, y, p)) return fx;
    // A drawing flag without points is stale: the wire would be stored with one point.
    if (g_boardDrawingWire && g_boardWireInProgress.points.empty()) g_boardDrawingWire = 0;
    // A wire in progress projects the press onto an axis from the last point, so every segment is
    // horizontal or vertical.
    if (!g_boardWireInProgress.points.empty())
        p = toGridPoint(alongAnAxis(toWirePoint(g_boardLastGridPoint), toWirePoint(p)));
    // After projection a press may land on the last point again; adding it would make a
    // zero-length segment, so the press is ignored.
    if (g_boardDrawingWire && p == g_boardLastGridPoint) return fx;

    const WireAtPoint onWire = wireAtPoint(p);
    // A terminal is looked up only when no wire passes the point, so a wire there takes precedence
    // over a terminal.
    const std::string terminal = onWire.wire ? std::string() : terminalAtGridPoint(p);
    const bool connects = onWire.wire || !terminal.empty();

    if (!g_boardDrawingWire) {
        if (!connects) {
            // A press on empty grid over a part, with no wire started, shows that part and
            // switches to the select tool instead.
            if (const int part = componentAtPoint(x, y)) {
                showInPanel(part, fx);
                switchToSelectTool(fx);
                return fx;
            }
        } else {
            g_boardDrawingWire = 1;
            g_boardWireInProgress = WireRecord{};
            // The id is taken before the join so the junction at the start can name this wire.
            g_boardWireInProgress.id = takeBoardWireId();
            g_boardWireInProgress.colour = g_boardColour;
            g_boardWireInProgress.points.push_back(toWirePoint(p));
            joinWireInProgress(true, p, onWire, terminal);
        }
    } else {
        // The point is added before the connection check, so a press on a wire or terminal both
        // closes the last segment and ends the wire.
        g_boardWireInProgress.points.push_back(toWirePoint(p));
        if (connects) {
            g_boardDrawingWire = 0;
            joinWireInProgress(false, p, onWire, terminal);
            g_boardWires.append(g_boardWireInProgress);
            g_boardWireInProgress = WireRecord{};
        }
    }
    // This is recorded after an ending press as well; the next start resets the wire and sets the
    // point again.
    g_boardLastGridPoint = p;
    fx.redraw = true;
    return fx;
}

BoardEffects finishBoardWire() {
    BoardEffects fx;
    if (!g_boardDrawingWire) return fx;
    g_boardPressActive = 0;
    g_boardDrawingWire = 0;
    // A one-point wire is dropped, and its id is passed to removeJunctionRefs so the reference
    // made by the starting join goes too.
    if (g_boardWireInProgress.points.size() >= 2)
        g_boardWires.append(g_boardWireInProgress);
    else
        removeJunctionRefs(g_boardWireInProgress.id, 0, 0, 0);
    g_boardWireInProgress = WireRecord{};
    fx.redraw = true;
    return fx;
}

BoardEffects boardRightPress() {
    BoardEffects fx;
    // While a wire is being drawn, a right press only ends it; a second right press switches to
    // the select tool.
    if (g_boardTool.is(ToolType::Wire) && g_boardDrawingWire) return finishBoardWire();
    if (!g_boardTool.is(ToolType::Select)) switchToSelectTool(fx);
    return fx;
}

BoardEffects boardLostFocus() {
    // Ending the wire here stores it, or drops it if it is too short, rather than leaving it
    // pending while the window has no focus.
    if (g_boardTool.is(ToolType::Wire) && g_boardDrawingWire) return finishBoardWire();
    return {};
}
