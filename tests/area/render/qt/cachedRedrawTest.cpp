// A redraw that keeps what the last one left must show the table exactly as drawing it whole
// does, pixel for pixel, after every kind of change a lesson brings, on an ordinary screen and on
// denser ones; and after the small changes of a gesture it must draw only a little. The random
// check (keptRedrawRandomTest.cpp) makes changes of every kind in long sequences; this table
// keeps the ones that matter most and the smallest cases of faults it found.
#include "app/tablePicture.h"
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/deleteComponent.h"
#include "area/edit/gestureState.h"
#include "area/geometry/componentGeometry.h"
#include "area/render/instrumentDrawing.h"
#include "area/render/renderArea.h"
#include "area/render/renderTargets.h"
#include "area/render/tableDrawing.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/retainedImage.h"
#include "properties/qt/instrumentWindows.h"
#include "resources/qt/pictureLoader.h"
#include "solver/analyzeCircuit.h"
#include "support/fullTable.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

QImage drawnWhole(QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    drawTableOn(image);
    return image;
}

// How much a line cut by an image's edge may be shaded differently from the same line whole.
constexpr int kEdgeShade = 24;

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
    std::vector<double> ratios = {1.0, 1.5, 2.0}; // where the change is made
    QSize start{kFullTableWidth, kFullTableHeight};
    std::function<void()> before = {}; // made before the first drawing
};

void addWire(Point from, Point to) {
    g_wires.append(WireRecord{0, {from, to}, 0x2060C0, "", ""});
}
void thinWire(Point from, Point to) {
    g_wireThickness = 1;
    addWire(from, to);
}
void shiftLastWire(int dx) {
    for (Point& p : g_wires.at(g_wires.count()).points)
        p.x += dx;
}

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
        // The smallest cases of faults the random check found: the last device column or row
        // left out of a partial redraw, the shown image's last column left out of a whole one,
        // a line at the edge placed differently under a clip, accents cut off above a text.
        {"wire added over the last column (1631 device pixels)",
         true,
         [](QSize&) {
             addWire({1290, 100}, {1320, 500});
         },
         {1.25},
         {1305, 900}},
        {"wire added over the last rows (1172 device pixels)",
         true,
         [](QSize&) {
             addWire({100, 500}, {600, 540});
         },
         {2.25},
         {1547, 521}},
        {"wire thickness changed on an odd canvas",
         false,
         [](QSize&) { g_wireThickness = 4; },
         {1.25},
         {1557, 898}},
        {"wire thickness changed on a narrow canvas",
         false,
         [](QSize&) { g_wireThickness = 3; },
         {1.75},
         {519, 900}},
        {"thin slanted wire across the right edge moved a pixel",
         true,
         [](QSize&) { shiftLastWire(1); },
         {1.0},
         {853, 255},
         [] {
             thinWire({600, 40}, {900, 254});
         }},
        {"thin slanted wire across the right edge moved a pixel",
         true,
         [](QSize&) { shiftLastWire(1); },
         {2.0},
         {853, 255},
         [] {
             thinWire({600, 40}, {900, 120});
         }},
        {"annotation of stacked accents",
         true,
         [](QSize&) {
             AnnotationRecord note;
             note.x = 400;
             note.y = 300;
             note.font = FontRecord{0, 0, 0, 0, 0, 14, "宋体"};
             note.lineHeight = 22;
             note.text = "á̱̂̃̄̅̆̇̈̊";
             g_annotations.append(note);
         },
         {2.0}},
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
        if (std::find(change.ratios.begin(), change.ratios.end(), ratio) == change.ratios.end()) continue;
        SCOPED_TRACE(change.name);
        setUpTable();
        if (change.before) change.before();
        BufferedImages images(prepareTablePainter);
        QSize size = change.start;
        QRegion changed;
        setTableTarget({[&](const std::function<void(Canvas&)>& draw) {
                            changed += images.draw(QRect(QPoint(), size), ratio, draw);
                        },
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

// The most two images of one size differ by in any colour channel of any pixel.
int largestShadeDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// A view of the table is a window onto the whole table: wherever it lies, it shows the pixels of
// the whole drawing at the same device pixels, nothing shifted by a pixel, before and after a
// change. Lines the view's edge cuts are shaded a little differently (the painter starts them at
// the edge), so shades may differ by a little.
TEST_P(CachedRedraw, AViewShowsThePixelsOfTheWholeTableWhereItLies) {
    const double ratio = GetParam();
    ASSERT_TRUE(loadMainWindowPictures(ratio));
    setHintSink([](const std::string&) {});
    setCircuitRedraw([] { renderArea(1); });
    setUpTable();
    BufferedImages images(prepareTablePainter);
    QRect view;
    setTableTarget({[&](const std::function<void(Canvas&)>& draw) { images.draw(view, ratio, draw); }, {}});
    for (const QRect& at : {QRect(0, 0, 700, 500), QRect(333, 211, 701, 433), QRect(901, 487, 640, 397),
                            QRect(1, 1, 1597, 897), QRect(599, 3, 3, 891)}) {
        for (bool changed : {false, true}) {
            SCOPED_TRACE(std::to_string(at.x()) + ", " + std::to_string(at.y()) +
                         (changed ? " changed" : ""));
            view = at;
            if (changed) g_components.at(fullTablePart(Kind::Lamp)).state1 ^= 1;
            renderArea(1);
            const QImage whole = drawnWhole(QSize(kFullTableWidth, kFullTableHeight), ratio);
            EXPECT_LE(largestShadeDifference(images.front(),
                                             whole.copy(QRect(images.deviceOrigin(), images.front().size()))),
                      kEdgeShade);
        }
    }
}

// A dial window draws at one device pixel per canvas pixel with the pictures of the table's
// density: switched to another meter of the same face, its face must come out as drawing it
// whole does.
using CachedDialRedraw = CachedRedraw;

TEST_P(CachedDialRedraw, ShowsTheWholeDialAfterSwitchingMeters) {
    ASSERT_TRUE(loadMainWindowPictures(GetParam()));
    setUpTable();
    MeterDialWindow window(2, nullptr);
    setDialTarget(2, {[&](const std::function<void(Canvas&)>& draw) { window.drawBuffered(draw); }, {}});
    g_dialWindow2Open = 1;
    const int first = fullTablePart(Kind::DoubleAmmeter), second = first + 18; // the table repeats its kinds
    ASSERT_EQ(g_components.at(second).kind, Kind::DoubleAmmeter);
    g_dialWindow2Meter = g_components.at(first).id;
    renderArea(1);
    g_dialWindow2Meter = g_components.at(second).id;
    renderArea(1);

    const QImage& back = window.findChild<ImageCanvasWidget*>(QStringLiteral("后面画板2"))->image();
    QImage whole(back.size(), back.format());
    {
        QtCanvas canvas(whole);
        drawEnlargedDialOn(canvas, 2);
    }
    EXPECT_EQ(firstDifference(back, whole), "");
    EXPECT_EQ(firstDifference(window.front()->image(), whole.copy(window.front()->image().rect())), "");
    setDialTarget(2, {});
    g_dialWindow2Open = 0;
}

INSTANTIATE_TEST_SUITE_P(Ratios, CachedDialRedraw, ::testing::Values(1.25, 1.33, 2.25));

INSTANTIATE_TEST_SUITE_P(Ratios, CachedRedraw, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.25));

} // namespace
