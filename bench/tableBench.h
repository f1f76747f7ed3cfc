#pragma once
// What the experiment table's benchmarks share: the application, the pictures at a device pixel
// ratio, and the table's canvas as the main window has it (a back image drawn, the visible one
// copied from it).
#include "app/tablePicture.h"
#include "area/edit/attachedWires.h"
#include "area/edit/editorHost.h"
#include "area/edit/gestureState.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "model/globals.h"
#include "platform/qt/retainedImage.h"
#include "properties/qt/instrumentWindows.h"
#include "resources/qt/pictureLoader.h"
#include "solver/analyzeCircuit.h"
#include "support/fullTable.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

// A benchmark of the table at device pixel ratios 1 and 2, repeated, medians reported.
#define TABLE_BENCHMARK(name, unit)                                                                          \
    BENCHMARK(name)->Arg(1)->Arg(2)->Unit(unit)->Repetitions(10)->ReportAggregatesOnly(true)

inline void benchApplication() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// The main window's pictures at `ratio` (rendered again only when the ratio changes).
inline void benchPictures(qreal ratio) {
    static qreal loaded = 0;
    benchApplication();
    if (loaded != ratio) loadMainWindowPictures(ratio);
    loaded = ratio;
}

// Builds the full table with the pictures at `ratio`; returns the ratio.
inline qreal fullTableAt(qreal ratio) {
    benchPictures(ratio);
    buildFullTable();
    return ratio;
}

// The table's canvas at a ratio, as the main window keeps it, registered as the table's target
// while it lives.
class BenchTableCanvas {
  public:
    explicit BenchTableCanvas(qreal ratio)
        : ratio_(ratio), images_(prepareTablePainter) {
        setTableTarget(
            {[this](const std::function<void(Canvas&)>& draw) { images_.draw(view_, ratio_, draw); }, {}});
    }
    ~BenchTableCanvas() { setTableTarget({}); }
    const QImage& shown() const { return images_.front(); }
    void forget() { images_.forget(); }
    // The part of the table in view (the whole table unless set), drawn from the next redraw on.
    void setView(const QRect& view) { view_ = view; }

  private:
    qreal ratio_;
    QRect view_{0, 0, kFullTableWidth, kFullTableHeight};
    BufferedImages images_;
};

// The full table on a canvas of the ratio (with two dozen annotations when asked), its circuit
// solved once, the editor and the solver redrawing as in the program.
class SolvedTableRun {
  public:
    explicit SolvedTableRun(qreal ratio, bool annotations = false) : canvas(fullTableAt(ratio)) {
        wireFullTableCircuit();
        if (annotations) addFullTableAnnotations();
        resetGestureState();
        setHintSink([](const std::string&) {});
        setCircuitRedraw([] { renderArea(1); });
        previousHost_ = installEditorHost(&host_);
        analyzeCircuit();
    }
    ~SolvedTableRun() {
        installEditorHost(previousHost_);
        setCircuitRedraw({});
        setHintSink({});
        resetGestureState();
    }
    SolvedTableRun(const SolvedTableRun&) = delete;
    SolvedTableRun& operator=(const SolvedTableRun&) = delete;

    BenchTableCanvas canvas;

  private:
    class RedrawingHost : public EditorHost {
      public:
        void redrawTable() override { renderArea(0); }
    } host_;
    EditorHost* previousHost_ = nullptr;
};

// The lamp of the table's circuit held by its body, as a select press on it leaves the editor;
// returns its index.
inline int holdFullTableLamp() {
    const int lamp = fullTablePart(Kind::Lamp);
    const ComponentRecord& c = g_components.at(lamp);
    g_selectPressActive = 1;
    g_draggingComponent = 1;
    g_grabbedComponent = lamp;
    g_grabX = g_pressX = c.x;
    g_grabY = g_pressY = c.y;
    collectComponentWires(c.id, g_wiresFromTerminal, g_wiresToTerminal, g_looseWiresAtTerminal);
    return lamp;
}

// Both dial windows (on the table's double-range ammeter and voltmeter) and the multimeter window
// open and registered, as the properties host registers them.
class BenchInstrumentWindows {
  public:
    BenchInstrumentWindows() {
        dial1_ = std::make_unique<MeterDialWindow>(1, nullptr);
        dial2_ = std::make_unique<MeterDialWindow>(2, nullptr);
        meter_ = std::make_unique<MultimeterWindow>(nullptr);
        g_dialWindow1Open = g_dialWindow2Open = g_multimeterWindowOpen = 1;
        g_dialWindow1Meter = g_components.at(fullTablePart(Kind::DoubleAmmeter)).id;
        g_dialWindow2Meter = g_components.at(fullTablePart(Kind::DoubleVoltmeter)).id;
        g_multimeterWindowSelector = 12;
        setDialTarget(1, {[this](const std::function<void(Canvas&)>& f) { dial1_->drawBuffered(f); }, {}});
        setDialTarget(2, {[this](const std::function<void(Canvas&)>& f) { dial2_->drawBuffered(f); }, {}});
        setMultimeterTarget({[this](const std::function<void(Canvas&)>& f) { meter_->drawBuffered(f); }, {}});
    }
    ~BenchInstrumentWindows() {
        setDialTarget(1, {});
        setDialTarget(2, {});
        setMultimeterTarget({});
        g_dialWindow1Open = g_dialWindow2Open = g_multimeterWindowOpen = 0;
    }

  private:
    std::unique_ptr<MeterDialWindow> dial1_, dial2_;
    std::unique_ptr<MultimeterWindow> meter_;
};
