// A redraw that keeps what the last one left must show the table exactly as drawing it whole
// does, pixel for pixel, after every kind of change a lesson brings, on an ordinary screen and on
// a high-density one; and after the small changes of a gesture it must draw only a little.
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/deleteComponent.h"
#include "area/edit/gestureState.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "area/render/tableDrawing.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/retainedImage.h"
#include "resources/qt/pictureLoader.h"
#include "solver/analyzeCircuit.h"
#include "support/fullTable.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

void prepareTablePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage drawnWhole(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QtCanvas canvas(image);
    prepareTablePainter(canvas.painter());
    drawExperimentTable(canvas);
    return image;
}

std::string firstDifference(const QImage& shown, const QImage& whole) {
    if (shown.size() != whole.size()) return "sizes differ";
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (shown.pixel(x, y) != whole.pixel(x, y))
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

long long areaOf(const QRegion& region) {
    long long area = 0;
    for (const QRect& r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// The full table with a live circuit, an annotation and an arrow, solved, and the editor redrawing through
// the solver as in the program.
void setUpTable() {
    buildFullTable();
    wireFullTableCircuit();
    resetGestureState();
    AnnotationRecord note;
    note.x = 700;
    note.y = 380;
    note.font = FontRecord{0, 1, 1, 0, 1, 14, "宋体"};
    note.colour = 0x0000C0;
    note.text = "串联电路\r\n电流处处相等";
    g_annotations.append(note);
    g_arrows.append(ArrowRecord{0, 0x008000, 15, 3, 300, 640, 80, -40});
    analyzeCircuit();
}

void grab(int index) {
    g_selectPressActive = 1;
    g_grabbedComponent = index;
    g_pressX = g_grabX = g_components.at(index).x;
    g_pressY = g_grabY = g_components.at(index).y;
}

struct Change {
    const char* name;
    bool small; // a gesture's step: only a little may be drawn again
    std::function<void(QSize& size)> apply;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> table = {
        {"slider step, solved", true,
         [](QSize&) {
             const int r = fullTablePart(Kind::Rheostat);
             grab(r);
             g_sliderDragged = 1;
             g_grabOffsetX = 0;
             onDisplayCanvasMouseMove(g_components.at(r).x + rheostatSliderX(63), g_components.at(r).y);
         }},
        {"needles and lamps after a solve", true,
         [](QSize&) {
             for (auto& c : g_components) {
                 c.current *= 1.7;
                 c.voltage *= 0.6;
                 if (c.kind == Kind::Lamp) c.state1 = 4;
             }
         }},
        {"lamp burns", true, [](QSize&) { g_components.at(fullTablePart(Kind::Lamp)).state1 = 5; }},
        {"short circuit shows fire", true,
         [](QSize&) {
             g_shortCircuit = 1;
             g_showShortFire = 1;
         }},
        {"part dragged in two steps", true,
         [](QSize&) {
             const int lamp = fullTablePart(Kind::Lamp);
             grab(lamp);
             g_draggingComponent = 1;
             collectComponentWires(g_components.at(lamp).id, g_wiresFromTerminal, g_wiresToTerminal,
                                   g_looseWiresAtTerminal);
             onDisplayCanvasMouseMove(g_pressX + 20, g_pressY + 9);
             onDisplayCanvasMouseMove(g_pressX + 37, g_pressY + 23);
         }},
        {"wire recoloured", true, [](QSize&) { g_wires.at(5).colour = 0x00FF00; }},
        {"wire selected", true, [](QSize&) { g_selectedWire = 9; }},
        {"wire being drawn", true,
         [](QSize&) {
             g_drawingWire = 1;
             g_wireInProgressPoints = {{400, 300}, {430, 320}, {470, 318}};
         }},
        {"annotation edited", true, [](QSize&) { g_annotations.at(1).text = "并联电路\r\n电压相等"; }},
        {"probe moved", true,
         [](QSize&) {
             auto& m = g_components.at(g_multimeterIndex);
             m.redProbe = {m.redProbe.x + 60, m.redProbe.y - 25};
         }},
        {"rheostat letters hidden", true, [](QSize&) { g_showRheostatLabels = 0; }},
        {"wire thickness changed", false, [](QSize&) { g_wireThickness = 4; }},
        {"part deleted", false, [](QSize&) { deleteComponent(fullTablePart(Kind::Bell)); }},
        {"canvas resized", false, [](QSize& size) { size = QSize(1500, 1000); }},
    };
    return table;
}

class CachedRedraw : public ::testing::TestWithParam<double> {
  protected:
    void TearDown() override {
        setTableTarget({});
        setHintSink({});
        setCircuitRedraw({});
        resetModel();
        resetGestureState();
    }
};

TEST_P(CachedRedraw, ShowsTheWholeDrawingAfterEveryChange) {
    const double ratio = GetParam();
    ASSERT_TRUE(loadMainWindowPictures(ratio));
    setHintSink([](const std::string&) {});
    setCircuitRedraw([] { renderArea(1); });
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.name);
        setUpTable();
        BufferedImages images(prepareTablePainter);
        QSize size(kFullTableWidth, kFullTableHeight);
        QRegion changed;
        setTableTarget(
            {[&](const std::function<void(Canvas&)>& draw) { changed += images.draw(size, ratio, draw); },
             {}});
        renderArea(1);
        changed = QRegion();
        change.apply(size);
        renderArea(1);

        const QImage whole = drawnWhole(size, ratio);
        EXPECT_EQ(firstDifference(images.back(), whole), "");
        EXPECT_EQ(firstDifference(images.front(), whole), "");
        if (change.small) {
            EXPECT_LT(areaOf(changed), size.width() * size.height() / 8);
        }
        setTableTarget({});
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CachedRedraw, ::testing::Values(1.0, 1.5, 2.0));

} // namespace
