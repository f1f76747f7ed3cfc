// Editing the full drawing board (30 symbols, 80 wires, 10 annotations, 5 arrows on the 621 x 502
// canvas): placing a part on a wire, dropping a dragged part, a wire-tool click that splits a wire,
// turning a wired part, a press beside the longest arrows. Each run starts from the same board.
#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "support/fullBoard.h"

#include <benchmark/benchmark.h>

namespace {

const BoardSnapshot& fullBoard() {
    static const BoardSnapshot snapshot = [] {
        buildFullBoard();
        return saveBoard();
    }();
    return snapshot;
}

// Runs `edit` on a fresh copy of the full board each time; only the edit is timed.
template <class Edit> void onFullBoard(benchmark::State& state, Edit edit) {
    const BoardSnapshot& board = fullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        restoreBoard(board);
        updateBoardGrid(kFullBoardCanvasWidth, kFullBoardCanvasHeight);
        state.ResumeTiming();
        edit();
    }
}

Point pixel(GridPoint g) {
    return boardPixelOf(g);
}

// A resistor placed in the gap between two rows of parts, on the wires running there.
void BM_PlacePress(benchmark::State& state) {
    onFullBoard(state, [] {
        g_boardTool = Tool::place(Kind::Resistor);
        const Point p = pixel({10, 3});
        benchmark::DoNotOptimize(boardPress(p.x, p.y));
    });
}

// A part dragged onto another one's place: disconnected, the other replaced, connected anew.
void BM_DropOnAPart(benchmark::State& state) {
    onFullBoard(state, [] {
        g_boardTool = Tool::select();
        const Point from = pixel({4, 4}), to = pixel({10, 7});
        boardPress(from.x, from.y);
        boardMove(to.x, to.y, kFullBoardCanvasWidth, kFullBoardCanvasHeight);
        benchmark::DoNotOptimize(boardRelease(to.x, to.y));
    });
}

// The wire tool's first click on a terminal and its last on the middle of a wire.
void BM_WireClicks(benchmark::State& state) {
    onFullBoard(state, [] {
        g_boardTool = Tool::of(ToolType::Wire);
        for (GridPoint g : {GridPoint{2, 1}, GridPoint{2, 2}, GridPoint{17, 2}, GridPoint{17, 13}}) {
            const Point p = pixel(g);
            benchmark::DoNotOptimize(boardPress(p.x, p.y));
        }
        finishBoardWire();
    });
}

void BM_TurnSelected(benchmark::State& state) {
    onFullBoard(state, [] {
        g_boardSelected = 8;
        benchmark::DoNotOptimize(boardTurnSelected(SymbolTurn::Cw));
    });
}

// A delete-tool press that misses 100 arrows as long as a drawing may hold (corner to corner of
// the pixel limits): the press looks only near the point on each, not along the whole shaft.
void BM_PressMissingLongestArrows(benchmark::State& state) {
    onFullBoard(state, [] {
        g_boardArrows.clear();
        for (int i = 0; i < 100; ++i)
            g_boardArrows.append(ArrowRecord{0, 0, 15, 3, -kMaxPixelCoordinate, -kMaxPixelCoordinate + 40 * i,
                                             2 * kMaxPixelCoordinate, 2 * kMaxPixelCoordinate - 40 * i});
        g_boardTool = Tool::of(ToolType::Delete);
        benchmark::DoNotOptimize(boardPress(57, 73));
    });
}

} // namespace

BENCHMARK(BM_PressMissingLongestArrows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlacePress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DropOnAPart)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WireClicks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TurnSelected)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
