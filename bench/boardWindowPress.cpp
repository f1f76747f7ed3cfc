// A press on the canvas of the board window holding the tests' full board (30 symbols, 80 wires,
// 10 annotations, 5 arrows on the 621 x 502 canvas), from the mouse event to the repainted
// canvas: the press's command, the model's change, the settings panel, the redraw on the back
// canvas and the paint of the visible one. Each run starts from the same board.
#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/qt/boardCanvasWidget.h"
#include "board/qt/drawingBoardWindow.h"
#include "model/globals.h"
#include "support/fullBoard.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

DrawingBoardWindow& boardWindow() {
    static int argc = 1;
    static char name[] = "bench_boardWindowPress";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto a = std::make_unique<QApplication>(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
        return a;
    }();
    static DrawingBoardWindow* window = [] {
        auto* w = showDrawingBoard();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

const BoardSnapshot& fullBoard() {
    static const BoardSnapshot snapshot = [] {
        buildFullBoard();
        return saveBoard();
    }();
    return snapshot;
}

void pressAndPaint(BoardCanvasWidget* canvas, GridPoint at) {
    const Point p = boardPixelOf(at);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p.x, p.y), canvas->mapToGlobal(QPointF(p.x, p.y)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    canvas->repaint();
}

template <class Press> void onFullBoard(benchmark::State& state, Tool tool, Press press) {
    BoardCanvasWidget* canvas = boardWindow().canvas();
    const BoardSnapshot& board = fullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        restoreBoard(board);
        g_boardTool = tool;
        state.ResumeTiming();
        press(canvas);
    }
}

// A resistor placed in the gap between two rows of parts, on the wires running there.
void BM_PlacingPress(benchmark::State& state) {
    onFullBoard(state, Tool::place(Kind::Resistor), [](BoardCanvasWidget* c) { pressAndPaint(c, {10, 3}); });
}

// The delete tool taking a wired part away with its junctions.
void BM_DeletingPress(benchmark::State& state) {
    onFullBoard(state, Tool::of(ToolType::Delete), [](BoardCanvasWidget* c) { pressAndPaint(c, {4, 4}); });
}

} // namespace

BENCHMARK(BM_PlacingPress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DeletingPress)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
