// renderArea(1) of a full table: 50 components of every kind and 70 wires on a 1600 x 900 canvas,
// drawn with the program's pictures by QtCanvas, the copy to the visible canvas included.
#include "area/render/renderArea.h"
#include "area/edit/componentFactory.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/renderTargets.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "platform/qt/qtCanvas.h"
#include "resources/qt/pictureLoader.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "bench_renderArea";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto a = std::make_unique<QGuiApplication>(argc, argv);
        loadMainWindowPictures(1.0);
        return a;
    }();
    return *app;
}

// Ten columns by five rows of components, kinds in the box's order; each wire joins a terminal
// of one component to one of the next, with a bend on the way.
void buildTable() {
    resetModel();
    const int kinds = 18; // the component entries of the box
    for (int i = 0; i < 50; ++i) {
        Kind kind = experimentBoxEntries()[static_cast<std::size_t>(i % kinds)].kind;
        if (isSingletonKind(kind) && i >= kinds) kind = Kind::Resistor;
        ComponentRecord r;
        initComponentRecord(kind, g_components, kFactoryTableMode, i + 1, 20 + (i % 10) * 158,
                            20 + (i / 10) * 170, r);
        r.state1 = kind == Kind::Lamp ? 3 : r.state1;
        r.current = 0.3;
        r.voltage = 2;
        int index = g_components.append(r);
        if (kind == Kind::Multimeter) g_multimeterIndex = index;
    }
    for (int w = 0; w < 70; ++w) {
        const auto& a = g_components.at(w % 50 + 1);
        const auto& b = g_components.at((w + 7) % 50 + 1);
        auto ta = placedTerminals(a), tb = placedTerminals(b);
        if (ta.empty() || tb.empty()) {
            g_wires.append(
                WireRecord{0, {{a.x, a.y}, {a.x + 40, a.y + 90}, {b.x, b.y}}, w * 0x10203, "", ""});
            continue;
        }
        Point p = ta[static_cast<std::size_t>(w) % ta.size()].anchor, q = tb[0].anchor;
        g_wires.append(WireRecord{0,
                                  {p, {(p.x + q.x) / 2, p.y + 30}, {(p.x + q.x) / 2, q.y - 30}, q},
                                  w * 0x10203,
                                  ta[static_cast<std::size_t>(w) % ta.size()].text,
                                  tb[0].text});
    }
    g_circuitStatus = "提示：电路畅通。";
}

void BM_RenderAreaFullTable(benchmark::State& state) {
    application();
    buildTable();
    QImage back(1600, 900, QImage::Format_RGB32), front;
    setTableTarget({[&](const std::function<void(Canvas&)>& draw) {
                        {
                            QtCanvas canvas(back);
                            canvas.painter().setRenderHint(QPainter::Antialiasing);
                            canvas.painter().setRenderHint(QPainter::SmoothPixmapTransform);
                            draw(canvas);
                        }
                        front = back.copy();
                    },
                    {}});
    std::string hint;
    setHintSink([&](const std::string& h) { hint = h; });
    for (auto _ : state) {
        renderArea(1);
        benchmark::DoNotOptimize(front.constBits());
    }
    setTableTarget({});
    setHintSink({});
}
BENCHMARK(BM_RenderAreaFullTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
