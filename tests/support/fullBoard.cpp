/*
 * Builds the full board by driving the board's own click commands, then appends notes and arrows
 * directly to the board globals. Symbols are placed with each kind's tool, their terminals are
 * collected, and wires are drawn between random terminal pairs with three clicks and
 * finishBoardWire until 80 exist. saveBoard and restoreBoard copy every board global a benchmark
 * may change, and both the builder and restoreBoard end with resetBoardGestures so no half-made
 * gesture remains.
 */
#include "support/fullBoard.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/boxEntries.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <string>
#include <vector>

namespace {

// Converts the grid point to its pixel and presses there, as a user's click would.
void clickAt(GridPoint g) {
    const Point p = boardPixelOf(g);
    boardPress(p.x, p.y);
}

// A small fixed generator: the same board on every platform.
struct Lcg {
    // Unsigned overflow wraps modulo 2^32, so the sequence depends only on the seed. below() drops
    // the low 8 bits, which repeat with short periods in such a generator, and then reduces modulo
    // n, so n must be positive.
    unsigned state = 20261212u;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<unsigned>(n));
    }
};

} // namespace

void buildFullBoard() {
    clearBoardModel();
    resetBoardView();
    updateBoardGrid(kFullBoardCanvasWidth, kFullBoardCanvasHeight);

    // 6 x 5 boxes, one cell apart; the supply first, then the other kinds in turn.
    int kind = 0;
    // Rows 0..12 and columns 0..15 in steps of 3 give 5 x 6 = 30 boxes. Entry 1, the supply, comes
    // first; entries 2..13 then cycle, so kind 13 wraps back to entry 2.
    for (int row = 0; row <= 12; row += 3)
        for (int col = 0; col <= 15; col += 3) {
            const BoardBoxEntry* entry = boardBoxEntry(kind == 0 ? 1 : 2 + (kind - 1) % 12);
            ++kind;
            g_boardTool = entry->tool;
            clickAt({col + 1, row + 1});
        }

    std::vector<GridPoint> terminals;
    // Only sides with a terminal name add a point, so each symbol contributes exactly its
    // terminals.
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        const SymbolBox box{g_boardComponents.at(i).x, g_boardComponents.at(i).y};
        const TerminalNames names = terminalNames(i);
        for (Side s : kSides)
            if (!names.at(s).empty()) terminals.push_back(box.at(s));
    }
    g_boardTool = Tool::of(ToolType::Wire);
    Lcg random;
    // The loop counts wires, not attempts, and skips equal picks. Each wire is an L shape: from a,
    // to the corner (b.col, a.row), then to b.
    while (g_boardWires.count() < 80) {
        const GridPoint a =
            terminals[static_cast<std::size_t>(random.below(static_cast<int>(terminals.size())))];
        const GridPoint b =
            terminals[static_cast<std::size_t>(random.below(static_cast<int>(terminals.size())))];
        if (a == b) continue;
        clickAt(a);
        clickAt({b.col, a.row});
        clickAt(b);
        finishBoardWire();
    }

    // i % 10 equals i here, so the notes step 50 right and 40 down each.
    for (int i = 0; i < 10; ++i) {
        AnnotationRecord a;
        a.x = 20 + 50 * i;
        a.y = 15 + 40 * (i % 10);
        a.width = 60;
        a.height = 22;
        a.padWidth = 18;
        a.lineHeight = 14;
        a.text = "注释" + std::to_string(i + 1);
        g_boardAnnotations.append(a);
    }
    for (int i = 0; i < 5; ++i) {
        ArrowRecord a;
        a.tailX = 40 + 100 * i;
        a.tailY = 400 - 60 * i;
        a.dx = 40;
        a.dy = -25;
        a.colour = 0xFF;
        g_boardArrows.append(a);
    }
    g_boardTool = Tool::select();
    g_boardSelected = 0;
    resetBoardGestures();
}

// The counters and maxWireId are kept so that ids given after a restore continue as they did after
// the save.
BoardSnapshot saveBoard() {
    return {g_boardComponents, g_boardWires,        g_boardJunctions, g_boardAnnotations,
            g_boardArrows,     g_boardKindCounters, g_boardMaxWireId, g_boardSelected};
}

void restoreBoard(const BoardSnapshot& s) {
    g_boardComponents = s.components;
    g_boardWires = s.wires;
    g_boardJunctions = s.junctions;
    g_boardAnnotations = s.annotations;
    g_boardArrows = s.arrows;
    g_boardKindCounters = s.counters;
    g_boardMaxWireId = s.maxWireId;
    g_boardSelected = s.selected;
    resetBoardGestures();
}
