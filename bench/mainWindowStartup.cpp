// Start-up of the main window to its first painted canvas: construction, the start-up steps
// (fonts, settings, the pictures of the table and the dials, the power tool), showing and the
// first paint. The first run also creates the application object, as a real start does.
#include "app/mainWindow.h"
#include "app/tableCanvas.h"
#include "model/globals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

class PaintWatch : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

std::unique_ptr<QApplication> g_app;

void startToFirstPaint() {
    if (!g_app) {
        static int argc = 1;
        static char name[] = "bench_mainWindowStartup";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_app = std::make_unique<QApplication>(argc, argv);
        QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    }
    resetModel();
    MainWindow window;
    PaintWatch watch;
    window.canvas()->installEventFilter(&watch);
    window.start();
    while (!watch.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state)
        startToFirstPaint();
}
BENCHMARK(BM_FirstStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaterStarts(benchmark::State& state) {
    for (auto _ : state)
        startToFirstPaint();
}
BENCHMARK(BM_LaterStarts)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
