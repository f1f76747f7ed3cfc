// renderBoard of a full board on the window's design size (621 x 502): 30 symbols with names, 80
// wires with junction dots, 10 annotations and 5 arrows, drawn with the board's pictures by
// QtCanvas as the board window draws, the copy to the visible canvas included.
#include "board/render/renderBoard.h"
#include "board/model/boardState.h"
#include "board/qt/boardCanvas.h"
#include "board/qt/boardPictures.h"
#include "board/render/boardRenderTarget.h"
#include "model/globals.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "bench_renderBoard";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto a = std::make_unique<QGuiApplication>(argc, argv);
        return a;
    }();
    return *app;
}

// The 18 x 14 cells of the board hold 9 x 7 boxes; 30 of them get a symbol of every kind, and
// wires run along the grid lines between them, bending once or twice.
void buildBoard() {
    resetModel();
    resetBoardView();
    resetBoardGestures();
    const char* labels[] = {"E", "S1", "L2", "V1", "A", "R3", "W", "G", "M1", "K"};
    for (int i = 0; i < 30; ++i) {
        ComponentRecord c;
        c.pictureNumber = 1 + (i * 7) % 58;
        c.x = (i % 9) * 2;
        c.y = (i / 9) * 2 + (i % 2) * 6;
        c.label = labels[i % 10];
        c.labelFlag = 1;
        g_boardComponents.append(c);
    }
    for (int w = 0; w < 80; ++w) {
        const int c0 = w % 19, r0 = (w * 5) % 15, c1 = (w * 7 + 3) % 19, r1 = (w * 3 + 1) % 15;
        std::vector<Point> points = {{c0, r0}, {c1, r0}, {c1, r1}};
        if (w % 3 == 0) points.push_back({(c1 + 2) % 19, r1});
        g_boardWires.append(WireRecord{w + 1, points, (w % 4) * 0x3F0000, "", ""});
        if (w % 4 == 0) g_boardJunctions.append(JunctionRecord{{c1, r0}, 1, {w + 1}, {}, {"x∧", "y∨"}});
    }
    g_boardMaxWireId = 80;
    for (int a = 0; a < 10; ++a) {
        AnnotationRecord note;
        note.x = 30 + (a % 5) * 110;
        note.y = 20 + (a / 5) * 220;
        note.lineHeight = 17;
        note.font.size = 11;
        note.font.face = "宋体";
        note.colour = 0xC00000;
        note.text = "注释第一行\r\n第二行R1";
        g_boardAnnotations.append(note);
    }
    for (int a = 0; a < 5; ++a)
        g_boardArrows.append(ArrowRecord{a % 2, 255, 15, 3, 60 + a * 100, 400, 40, -30});
}

// The argument is the device pixel ratio of the canvas and the pictures.
void BM_RenderBoardFull(benchmark::State& state) {
    application();
    const int ratio = static_cast<int>(state.range(0));
    loadBoardPictures(ratio);
    buildBoard();
    QImage back(621 * ratio, 502 * ratio, QImage::Format_RGB32), front;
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
