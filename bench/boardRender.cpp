// renderBoard of the full board of the tests (30 symbols with their names, 80 wires with their
// junction dots, 10 annotations and 5 arrows on the window's design size, 621 x 502), drawn with the
// board's pictures by QtCanvas as the board window draws, the copy to the visible canvas included.
#include "board/model/boardState.h"
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPictures.h"
#include "board/render/boardRenderTarget.h"
#include "board/render/renderBoard.h"
#include "model/globals.h"
#include "support/fullBoard.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "bench_boardRender";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}

// The argument is the device pixel ratio of the canvas and the pictures.
void BM_RenderBoardFull(benchmark::State& state) {
    application();
    const int ratio = static_cast<int>(state.range(0));
    loadBoardPictures(ratio);
    buildFullBoard();
    QImage back(kFullBoardCanvasWidth * ratio, kFullBoardCanvasHeight * ratio, QImage::Format_RGB32), front;
    back.setDevicePixelRatio(ratio);
    setBoardTarget({[&](const std::function<void(Canvas&)>& draw) {
                        drawOnBoardImage(back, draw);
                        front = back.copy();
                    },
                    {}});
    for (auto _ : state) {
        renderBoard();
        benchmark::DoNotOptimize(front.constBits());
    }
    setBoardTarget({});
}
BENCHMARK(BM_RenderBoardFull)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
