/*
 * Drives the multimeter's settings window. Its front canvas has three controls (selector, ohm-zero
 * knob, zero screw), each a disc split into an upper and a lower half. On mouse moves, per-control
 * hover and upper flags decide when to repaint the window and redraw the dashed turn arrows: only
 * when the pointer enters a control or crosses between halves. A left press turns the control one
 * step in that half's direction. It writes the new value to the window globals and to the meter
 * record, then re-solves the circuit or redraws. Arrows are painted through a callback installed
 * by setMultimeterFrontCanvas and are skipped while none is set.
 */
#include "properties/multimeterWindow.h"

#include "model/componentFields.h"
#include "model/globals.h"
#include "platform/services.h"
#include "properties/propertiesHost.h"
#include "text/numeric.h"

#include <cmath>

// Window copies of the meter's mechanical zero and ohm knob. They are loaded from the record when
// the window is created and written back on every turn.
double g_multimeterWindowZero = 225.0;
double g_multimeterWindowOhmKnob = 90.0;
// At most one control keeps its flags set, because each event clears the others' through
// clearOtherFlags.
int g_multimeterSelectorHover = 0, g_multimeterKnobHover = 0, g_multimeterScrewHover = 0;
int g_multimeterSelectorUpper = 0, g_multimeterKnobUpper = 0, g_multimeterScrewUpper = 0;

namespace {

// Runs a paint function on the window's front canvas. It is empty until setMultimeterFrontCanvas
// is called, and withFront then draws nothing.
std::function<void(const std::function<void(Canvas&)>&)> g_frontCanvas;

struct ControlCircle {
    MultimeterControl control;
    // r2 is the radius squared: 8649 = 93², 1225 = 35², 529 = 23².
    int cx, cy, r2;
    int upperBelowY; // the upper half is y < this
};
constexpr ControlCircle kControls[3] = {{MultimeterControl::Selector, 210, 476, 8649, 477},
                                        {MultimeterControl::OhmKnob, 335, 371, 1225, 371},
                                        {MultimeterControl::ZeroScrew, 207, 287, 529, 287}};

// An arc in the box from (left, top) to (right, bottom) running from start to end, plus two head
// strokes. kArrows holds a lower and an upper shape per control, in the order of kControls.
struct ArcShape {
    int left, top, right, bottom;
    Point start, end;
    Point head1a, head1b, head2a, head2b;
};
// [control][0 lower, 1 upper]
constexpr ArcShape kArrows[3][2] = {
    {{142, 409, 278, 544, {150, 507}, {271, 507}, {271, 507}, {271, 523}, {271, 506}, {255, 513}},
     {142, 409, 278, 544, {271, 446}, {150, 446}, {271, 446}, {271, 430}, {271, 447}, {255, 440}}},
    {{310, 346, 360, 396, {312, 381}, {358, 381}, {357, 381}, {357, 391}, {357, 381}, {348, 384}},
     {310, 346, 360, 396, {358, 361}, {312, 361}, {358, 361}, {358, 351}, {358, 361}, {348, 358}}},
    {{189, 270, 224, 304, {193, 297}, {221, 297}, {220, 297}, {220, 302}, {221, 296}, {214, 296}},
     {189, 270, 224, 304, {221, 277}, {193, 277}, {220, 278}, {220, 272}, {220, 277}, {215, 277}}},
};
constexpr int kHighlightColour = 0xFF8800;
constexpr int kDimColour = 0xC06000;

int& hoverFlag(MultimeterControl c) {
    return c == MultimeterControl::Selector  ? g_multimeterSelectorHover
           : c == MultimeterControl::OhmKnob ? g_multimeterKnobHover
                                             : g_multimeterScrewHover;
}
int& upperFlag(MultimeterControl c) {
    return c == MultimeterControl::Selector  ? g_multimeterSelectorUpper
           : c == MultimeterControl::OhmKnob ? g_multimeterKnobUpper
                                             : g_multimeterScrewUpper;
}

// Only the given control keeps its flags.
void clearOtherFlags(MultimeterControl keep) {
    for (const auto& c : kControls) {
        if (c.control == keep) continue;
        hoverFlag(c.control) = 0;
        upperFlag(c.control) = 0;
    }
}

bool anyHover() {
    return g_multimeterSelectorHover || g_multimeterKnobHover || g_multimeterScrewHover;
}

ComponentRecord* multimeter() {
    return g_components.valid(g_multimeterIndex) ? &g_components.at(g_multimeterIndex) : nullptr;
}

// Gives the angle of p around the centre in degrees, with 0 to the right. y is negated because
// screen y grows downward, and the result is folded into 0..360.
double angleOf(double cx, double cy, Point p) {
    double deg = std::atan2(-(p.y - cy), p.x - cx) * 180.0 / kPi;
    return deg < 0 ? deg + 360.0 : deg;
}

void drawArrowShape(Canvas& canvas, const ArcShape& a, int colour, int width) {
    canvas.setPen(colour, width, PenStyle::DashDot);
    const double cx = (a.left + a.right) / 2.0, cy = (a.top + a.bottom) / 2.0;
    const double start = angleOf(cx, cy, a.start);
    // A non-positive span gets 360 added, so equal start and end give a full circle. For the lower
    // selector arrow, the centre is (210, 476.5), start is about 207°, end about 333°, and the
    // span about 126°.
    double span = angleOf(cx, cy, a.end) - start;
    if (span <= 0) span += 360.0;
    canvas.arc(a.left, a.top, a.right, a.bottom, start, span);
    canvas.line(a.head1a.x, a.head1a.y, a.head1b.x, a.head1b.y);
    canvas.line(a.head2a.x, a.head2a.y, a.head2b.x, a.head2b.y);
}

void withFront(const std::function<void(Canvas&)>& paint) {
    if (g_frontCanvas) g_frontCanvas(paint);
}

void arrowsFor(MultimeterControl control, int upper) {
    withFront([&](Canvas& canvas) { drawControlArrows(canvas, control, upper); });
}

// Repaints only if some control was lit, which erases its arrows, then clears every flag.
void leaveControls() {
    if (anyHover()) propertiesHost().drawMultimeterWindow();
    clearOtherFlags(MultimeterControl::None);
}

void turnSelector(ComponentRecord& meter, bool upper) {
    int& position = g_multimeterWindowSelector;
    // Positions run from 1 to 20 and wrap. The upper half steps up (20 goes to 1); the lower half
    // steps down (1 goes to 20).
    position = upper ? (position == 20 ? 1 : position + 1) : (position == 1 ? 20 : position - 1);
    selectorPosition(meter) = position;
    // Landing on positions 2..6 re-rolls the ohm knob: between(1, 8) picks an entry of
    // kOhmKnobErrors, and an out-of-range result falls back to the first. With the inert random
    // source, k is always 1.
    if (position >= 2 && position <= 6) {
        const int k = services().random->between(1, 8);
        g_multimeterWindowOhmKnob = 90.0 + kOhmKnobErrors[(k >= 1 && k <= 8 ? k : 1) - 1];
        ohmZeroKnob(meter) = g_multimeterWindowOhmKnob;
    }
    // Unlike the knob and the screw, which only redraw, the selector re-solves the circuit.
    propertiesHost().solveCircuit();
}

void turnOhmKnob(ComponentRecord& meter, bool upper) {
    double& knob = g_multimeterWindowOhmKnob;
    if (upper)
        knob = knob < 96.0 - kTolerance ? knob + 0.6 : 84.0;
    else
        knob = knob > 84.0 + kTolerance ? knob - 0.6 : 96.0;
    ohmZeroKnob(meter) = knob;
    propertiesHost().redrawTable(0);
    propertiesHost().drawMultimeterWindow();
}

void turnZeroScrew(ComponentRecord& meter, bool upper) {
    int& frame = g_multimeterWindowScrewFrame;
    double& zero = g_multimeterWindowZero;
    if (upper) {
        // The frame cycles through 1..10 with the turn, while the zero moves by 0.6 between 219
        // and 231, wrapping like the knob. For example, 230.4 up gives 231.0, and the next step up
        // gives 219.0.
        frame = frame == 10 ? 1 : frame + 1;
        zero = zero < 231.0 - kTolerance ? zero + 0.6 : 219.0;
    } else {
        frame = frame == 1 ? 10 : frame - 1;
        zero = zero > 219.0 + kTolerance ? zero - 0.6 : 231.0;
    }
    mechanicalZero(meter) = zero;
    zeroScrewFrame(meter) = frame;
    propertiesHost().redrawTable(0);
    propertiesHost().drawMultimeterWindow();
}

} // namespace

MultimeterControl multimeterControlAt(int x, int y, bool& upper) {
    for (const auto& c : kControls) {
        const double dx = x - c.cx, dy = y - c.cy;
        // A point counts when its squared distance is within r2 plus kTolerance. upper is set from
        // the hit, and it is false when nothing is hit.
        if (dx * dx + dy * dy - c.r2 > kTolerance) continue;
        upper = y < c.upperBelowY;
        return c.control;
    }
    upper = false;
    return MultimeterControl::None;
}

void setMultimeterFrontCanvas(std::function<void(const std::function<void(Canvas&)>&)> draw) {
    g_frontCanvas = std::move(draw);
}

void drawControlArrows(Canvas& canvas, MultimeterControl control, int upper) {
    // None maps to index 2 but returns before the tables are read.
    const int index = control == MultimeterControl::Selector  ? 0
                      : control == MultimeterControl::OhmKnob ? 1
                                                              : 2;
    if (control == MultimeterControl::None) return;
    // The half not hovered is drawn first, dim and 1 wide, then the hovered half, bright and 3
    // wide, on top. For upper 1, kArrows[i][0] is drawn dim and kArrows[i][1] bright.
    const int thick = upper ? 1 : 0;
    drawArrowShape(canvas, kArrows[index][1 - thick], kDimColour, 1);
    drawArrowShape(canvas, kArrows[index][thick], kHighlightColour, 3);
}

void drawSelectorArrows(int upper) {
    arrowsFor(MultimeterControl::Selector, upper);
}
void drawOhmKnobArrows(int upper) {
    arrowsFor(MultimeterControl::OhmKnob, upper);
}
void drawZeroScrewArrows(int upper) {
    arrowsFor(MultimeterControl::ZeroScrew, upper);
}

void onMultimeterWindowCreated() {
    g_multimeterWindowOpen = 1;
    propertiesHost().setWindowHeight(InstrumentWindow::Multimeter, kMultimeterWindowHeight - g_frameDeltaH);
    // The window copies are loaded only when a multimeter exists; otherwise they keep their last
    // values.
    if (const ComponentRecord* meter = multimeter()) {
        g_multimeterWindowSelector = selectorPosition(*meter);
        g_multimeterWindowScrewFrame = zeroScrewFrame(*meter);
        g_multimeterWindowZero = mechanicalZero(*meter);
        g_multimeterWindowOhmKnob = ohmZeroKnob(*meter);
    }
    clearOtherFlags(MultimeterControl::None);
    propertiesHost().drawMultimeterWindow();
}

void onMultimeterWindowDestroying() {
    g_multimeterWindowOpen = 0;
    clearOtherFlags(MultimeterControl::None);
}

void onMultimeterCanvasLeftDown(int x, int y) {
    bool upper = false;
    const MultimeterControl control = multimeterControlAt(x, y, upper);
    ComponentRecord* meter = multimeter();
    // A press outside every control, or with no multimeter present, only clears the highlight.
    if (control == MultimeterControl::None || !meter) {
        leaveControls();
        return;
    }
    hoverFlag(control) = 1;
    upperFlag(control) = upper ? 1 : 0;
    clearOtherFlags(control);
    switch (control) {
    case MultimeterControl::Selector:
        turnSelector(*meter, upper);
        break;
    case MultimeterControl::OhmKnob:
        turnOhmKnob(*meter, upper);
        break;
    case MultimeterControl::ZeroScrew:
        turnZeroScrew(*meter, upper);
        break;
    case MultimeterControl::None:
        break;
    }
    // Drawn after the turn, since the knob and screw turns repaint the whole window.
    arrowsFor(control, upper ? 1 : 0);
}

void onMultimeterCanvasMouseMove(int x, int y) {
    bool upper = false;
    const MultimeterControl control = multimeterControlAt(x, y, upper);
    if (control == MultimeterControl::None) {
        leaveControls();
        return;
    }
    clearOtherFlags(control);
    // Repaints and draws arrows only on entering a control or crossing to its other half; a move
    // within one half changes nothing on screen.
    if (hoverFlag(control) == 0 || upperFlag(control) != (upper ? 1 : 0)) {
        propertiesHost().drawMultimeterWindow();
        arrowsFor(control, upper ? 1 : 0);
    }
    upperFlag(control) = upper ? 1 : 0;
    hoverFlag(control) = 1;
}

void showMultimeterWindow() {
    PropertiesHost& host = propertiesHost();
    if (g_multimeterWindowOpen == 1)
        host.bringToFront(InstrumentWindow::Multimeter);
    else
        host.openWindow(InstrumentWindow::Multimeter);
    if (const ComponentRecord* meter = multimeter())
        host.setWindowCaption(InstrumentWindow::Multimeter, meter->label + "设置面板");
    // The window's right edge aligns with the table canvas's right edge on screen, and its top
    // with the main window's top. Both coordinates are clamped to 0 so the window does not start
    // past the left or top of the screen.
    const int left = host.tableCanvasOnScreen().right - host.windowWidth(InstrumentWindow::Multimeter);
    const int top = host.mainWindowTop();
    host.moveWindow(InstrumentWindow::Multimeter, left < 0 ? 0 : left, top < 0 ? 0 : top);
}

void closeMultimeterWindow() {
    if (g_multimeterWindowOpen == 1) propertiesHost().destroyWindow(InstrumentWindow::Multimeter);
    // Cleared here as well, whether or not the destroying handler ran.
    g_multimeterWindowOpen = 0;
}
