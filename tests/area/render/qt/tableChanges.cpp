/*
 * Supplies the random changes the kept-redraw check makes to the full table, plus the starting
 * table they begin from. Each change takes the step's Rng and the TableWindow (its canvas size and
 * the view rectangle on it). It edits the global model, the gesture state or that window, and
 * returns a short text saying what it did. All randomness comes from the Rng it is handed, so
 * replaying the same change index and seed on the same state repeats the step. pickTableChange
 * chooses an index into tableChanges() by weight, and setUpCheckedTable builds the state that the
 * session and the "start again" change begin from.
 */
#include "tableChanges.h"

#include "area/edit/canvasHandlers.h"
#include "area/edit/deleteComponent.h"
#include "area/edit/gestureState.h"
#include "area/geometry/componentGeometry.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "model/kinds.h"
#include "solver/analyzeCircuit.h"
#include "support/fullTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Draws uniformly from low to high inclusive with std::uniform_int_distribution, so low must not
// exceed high; callers check for empty collections before drawing an index from 1 to count.
int between(Rng& rng, int low, int high) { // both included
    return std::uniform_int_distribution<int>(low, high)(rng);
}
// True with the given percentage: between(1, 100) is at most percent in exactly percent of the
// hundred outcomes, so 30 gives 30 of 100.
bool chance(Rng& rng, int percent) {
    return between(rng, 1, 100) <= percent;
}
// Picks a uniform element; the vector must not be empty, since an empty one would ask between for
// the range 0 to -1.
template <class T> const T& oneOf(Rng& rng, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(between(rng, 0, static_cast<int>(items.size()) - 1))];
}
int colour(Rng& rng) {
    return between(rng, 0, 0xFFFFFF);
}
std::string str(int v) {
    return std::to_string(v);
}
std::string at(Point p) {
    return "(" + str(p.x) + ", " + str(p.y) + ")";
}

// A fixed set of label and annotation texts mixing ASCII, CJK text, combining marks, line breaks
// and an empty entry, built once and shared by partField and annotation.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> t = {"L1",
                                               "电源",
                                               "并联电路\r\n电压相等",
                                               "á̱̂̃̄̅̆̇̈̊",
                                               "U=IR",
                                               "滑动变阻器的滑片向左移动时\r\n电流表示数变大",
                                               "",
                                               "Ω",
                                               "gÅjy|",
                                               "x̧̨̛̖̗̘̙̜̝̞̟̠̤̥̦̩̪̫̬̭̮̯",
                                               "第三行\r\n\r\n空行之后",
                                               "W",
                                               "示数：0.6A"};
    return t;
}

// Any point inside the view rectangle, edges included, since QRect's right() and bottom() are the
// last pixels inside it.
Point inView(Rng& rng, const TableWindow& w) {
    return {between(rng, w.view.left(), w.view.right()), between(rng, w.view.top(), w.view.bottom())};
}
// Any pixel on the whole canvas, which may lie far outside the view after farTable has enlarged
// it.
Point anywhere(Rng& rng, const TableWindow& w) {
    return {between(rng, 0, w.canvas.width() - 1), between(rng, 0, w.canvas.height() - 1)};
}

// A point on the canvas, near something to hit when asked: a part, a terminal, a wire's point, a
// probe's tip; mostly in view.
Point somewhere(Rng& rng, const TableWindow& w) {
    // Six equally likely cases. Cases 0 to 3 aim at a part's body, a placed terminal, a wire point
    // or a multimeter probe tip. Case 4 is anywhere on the canvas. Case 5, and any aimed case with
    // nothing to aim at, falls through to a point in view.
    switch (between(rng, 0, 5)) {
    case 0:
        if (!g_components.empty()) {
            const ComponentRecord& c = g_components.at(between(rng, 1, g_components.count()));
            if (const KindGeometry* g = geometryOf(c))
                return {c.x + between(rng, 0, g->width), c.y + between(rng, g->top, g->height)};
        }
        break;
    case 1:
        if (!g_components.empty()) {
            const auto terminals = placedTerminals(g_components.at(between(rng, 1, g_components.count())));
            if (!terminals.empty()) return oneOf(rng, terminals).anchor;
        }
        break;
    case 2:
        if (!g_wires.empty()) {
            const std::vector<Point>& points = g_wires.at(between(rng, 1, g_wires.count())).points;
            if (!points.empty()) return oneOf(rng, points);
        }
        break;
    case 3:
        if (g_components.valid(g_multimeterIndex))
            return chance(rng, 50) ? g_components.at(g_multimeterIndex).redProbe
                                   : g_components.at(g_multimeterIndex).blackProbe;
        break;
    case 4:
        return anywhere(rng, w);
    }
    return inView(rng, w);
}

Point near(Rng& rng, Point p, int reach) {
    return {p.x + between(rng, -reach, reach), p.y + between(rng, -reach, reach)};
}

std::vector<Point> wirePoints(Rng& rng, const TableWindow& w) {
    std::vector<Point> points{somewhere(rng, w)};
    // At least two points in total: 15% of wires get 20 to 80 more points after the first, the
    // rest 1 to 6.
    const int count = chance(rng, 15) ? between(rng, 20, 80) : between(rng, 1, 6);
    // The step scales with the view; for a 1600 x 900 view it is 900 / 3 = 300, and 4 is the floor
    // for tiny views.
    const int step = std::max(4, std::min(w.view.width(), w.view.height()) / 3);
    for (int k = 0; k < count; ++k)
        points.push_back(chance(rng, 30) ? somewhere(rng, w) : near(rng, points.back(), step));
    return points;
}

// Size 6 to 28 eight times in ten, else 29 to 72. The four 0/1 fields are independent draws, and
// the face may be one unlikely to be installed, or empty.
FontRecord font(Rng& rng) {
    static const std::vector<std::string> faces = {"宋体",         "黑体",  "楷体_GB2312",         "新宋体",
                                                   "DejaVu Serif", "Arial", "WenQuanYi Micro Hei", ""};
    const int size = chance(rng, 80) ? between(rng, 6, 28) : between(rng, 29, 72);
    return FontRecord{0,    between(rng, 0, 1), between(rng, 0, 1), between(rng, 0, 1), between(rng, 0, 1),
                      size, oneOf(rng, faces)};
}

// ---- The changes ----

std::string movePart(Rng& rng, TableWindow& w) {
    if (g_components.empty()) return "no part to move";
    const int i = between(rng, 1, g_components.count());
    ComponentRecord& c = g_components.at(i);
    // Sixty percent of moves are a nudge of up to 12 pixels on each axis; the rest land within 60
    // of some target.
    const Point to = chance(rng, 60) ? near(rng, {c.x, c.y}, 12) : near(rng, somewhere(rng, w), 60);
    c.x = to.x;
    c.y = to.y;
    return "part " + str(i) + " to " + at(to);
}

std::string deletePart(Rng& rng, TableWindow&) {
    if (g_components.empty()) return "no part to delete";
    const int i = between(rng, 1, g_components.count());
    // The part is removed through deleteComponent rather than erased here, so whatever that
    // function does alongside the removal happens too.
    deleteComponent(i);
    return "part " + str(i) + " deleted";
}

// A field of a part, with values the program gives it.
std::string partField(Rng& rng, TableWindow&) {
    if (g_components.empty()) return "no part";
    const int i = between(rng, 1, g_components.count());
    ComponentRecord& c = g_components.at(i);
    static const std::array<double, 10> reals = {0, 0.25, 1, 1.5, 3, 12, 50, 90, 225, 1000};
    // One of ten fixed magnitudes, negated one time in five, shared by the double fields d1 to d5.
    const double real = reals[static_cast<std::size_t>(between(rng, 0, 9))] * (chance(rng, 20) ? -1 : 1);
    switch (between(rng, 0, 12)) {
    case 0:
        // Rheostats take 0 to 100 here, every other kind 0 to 7.
        c.state1 = c.kind == Kind::Rheostat ? between(rng, 0, 100) : between(rng, 0, 7);
        return "part " + str(i) + " state1 " + str(c.state1);
    case 1:
        c.state2 = between(rng, 0, 10);
        return "part " + str(i) + " state2 " + str(c.state2);
    case 2:
        c.d1 = real;
        break;
    case 3:
        c.d2 = real;
        break;
    case 4:
        c.d3 = real;
        break;
    case 5:
        c.d4 = real;
        break;
    case 6:
        // For a multimeter, d5 runs from -3.1 to -3.1 + 60 * 0.05 = -0.1 in steps of 0.05; other
        // kinds take the shared real value.
        c.d5 = c.kind == Kind::Multimeter ? -3.1 + between(rng, 0, 60) * 0.05 : real;
        break;
    case 7:
        c.current = between(rng, -3000, 3000) / 1000.0;
        return "part " + str(i) + " current";
    case 8:
        c.voltage = between(rng, -15000, 15000) / 1000.0;
        return "part " + str(i) + " voltage";
    case 9:
        c.pictureNumber = between(rng, 0, 40);
        return "part " + str(i) + " picture " + str(c.pictureNumber);
    case 10:
        c.hiddenValues = between(rng, 0, 1);
        return "part " + str(i) + " hidden values";
    case 11:
        c.inCircuit = between(rng, 0, 1);
        return "part " + str(i) + " in circuit";
    default: {
        c.label = oneOf(rng, texts());
        // labelFlag is set only when every byte of the label has its high bit clear, that is, when
        // the label is pure ASCII.
        c.labelFlag = std::all_of(c.label.begin(), c.label.end(), [](char ch) { return (ch & 0x80) == 0; });
        return "part " + str(i) + " label \"" + c.label + "\"";
    }
    }
    // Only cases 2 to 6 reach here, after setting one double field.
    return "part " + str(i) + " a double field";
}

std::string addWire(Rng& rng, TableWindow& window) {
    WireRecord w{0, wirePoints(rng, window), colour(rng), "", ""};
    g_wires.append(w);
    return "wire of " + str(static_cast<int>(w.points.size())) + " points from " + at(w.points.front());
}

std::string changeWire(Rng& rng, TableWindow& window) {
    // With no wire to change, a new one is added instead, so the step still alters the table.
    if (g_wires.empty()) return addWire(rng, window);
    const int i = between(rng, 1, g_wires.count());
    WireRecord& w = g_wires.at(i);
    // A wire with no points is left unchanged and reports so.
    if (w.points.empty()) return "a probe's lead left alone";
    switch (between(rng, 0, 3)) {
    case 0:
        g_wires.removeAt(i);
        // Removing wire i shifts later wires down by one, so a selection at or after i is cleared
        // rather than left pointing at a different wire or past the end.
        if (g_selectedWire >= i) g_selectedWire = 0;
        return "wire " + str(i) + " deleted";
    case 1:
        w.colour = colour(rng);
        return "wire " + str(i) + " recoloured";
    case 2:
        w.points = wirePoints(rng, window);
        return "wire " + str(i) + " laid anew";
    default:
        // Moves one existing point by up to 25 pixels on each axis; the wire keeps its point
        // count.
        Point& p = w.points[static_cast<std::size_t>(between(rng, 0, static_cast<int>(w.points.size()) - 1))];
        p = near(rng, p, 25);
        return "wire " + str(i) + " point to " + at(p);
    }
}

std::string annotation(Rng& rng, TableWindow& w) {
    // A new annotation is made when there is none, and otherwise four times in ten.
    if (g_annotations.empty() || chance(rng, 40)) {
        AnnotationRecord a;
        a.font = font(rng);
        // Line height follows the font size with integer division, so size 14 gives 14 * 4 / 3 + 3
        // = 18 + 3 = 21.
        a.lineHeight = a.font.size * 4 / 3 + 3;
        const Point p = near(rng, somewhere(rng, w), 40);
        a.x = p.x;
        a.y = p.y;
        a.colour = colour(rng);
        a.text = oneOf(rng, texts());
        g_annotations.append(a);
        return "annotation \"" + a.text + "\" size " + str(a.font.size) + " face " + a.font.face + " at " +
               at({a.x, a.y});
    }
    const int i = between(rng, 1, g_annotations.count());
    AnnotationRecord& a = g_annotations.at(i);
    switch (between(rng, 0, 4)) {
    case 0:
        // Returns at once, since `a` refers to the element just removed.
        g_annotations.removeAt(i);
        return "annotation " + str(i) + " deleted";
    case 1:
        a.text = oneOf(rng, texts());
        return "annotation " + str(i) + " says \"" + a.text + "\"";
    case 2:
        a.font = font(rng);
        a.lineHeight = a.font.size * 4 / 3 + 3;
        return "annotation " + str(i) + " size " + str(a.font.size) + " face " + a.font.face;
    case 3:
        a.colour = colour(rng);
        return "annotation " + str(i) + " recoloured";
    default:
        a.x += between(rng, -30, 30);
        a.y += between(rng, -30, 30);
        return "annotation " + str(i) + " to " + at({a.x, a.y});
    }
}

std::string arrow(Rng& rng, TableWindow& w) {
    if (g_arrows.empty() || chance(rng, 40)) {
        const Point tail = somewhere(rng, w);
        g_arrows.append(ArrowRecord{between(rng, 0, 1), colour(rng), between(rng, 5, 40), between(rng, 1, 12),
                                    tail.x, tail.y, between(rng, -300, 300), between(rng, -300, 300)});
        return "arrow from " + at(tail);
    }
    const int i = between(rng, 1, g_arrows.count());
    // The removal is decided before the reference is taken, so `a` is only bound to an arrow that
    // stays in the list.
    if (chance(rng, 30)) {
        g_arrows.removeAt(i);
        return "arrow " + str(i) + " deleted";
    }
    ArrowRecord& a = g_arrows.at(i);
    a.dx += between(rng, -20, 20);
    a.tailY += between(rng, -20, 20);
    a.type = between(rng, 0, 1);
    a.blade = between(rng, 5, 40);
    a.shaft = between(rng, 1, 12);
    return "arrow " + str(i) + " moved and restyled";
}

std::string probes(Rng& rng, TableWindow& w) {
    if (!g_components.valid(g_multimeterIndex)) return "no multimeter";
    ComponentRecord& m = g_components.at(g_multimeterIndex);
    (chance(rng, 50) ? m.redProbe : m.blackProbe) = somewhere(rng, w);
    return "probes at " + at(m.redProbe) + " and " + at(m.blackProbe);
}

std::string settings(Rng& rng, TableWindow& w) {
    switch (between(rng, 0, 5)) {
    case 0:
        g_wireThickness = between(rng, 1, 4);
        return "wire thickness " + str(g_wireThickness);
    case 1:
        g_showRheostatLabels = 1 - g_showRheostatLabels;
        return "rheostat letters " + str(g_showRheostatLabels);
    case 2:
        g_shortCircuit = between(rng, 0, 1);
        g_showShortFire = between(rng, 0, 1);
        return "fire " + str(g_shortCircuit) + " shown " + str(g_showShortFire);
    case 3:
        g_manualZeroing = 1 - g_manualZeroing;
        return "manual zeroing " + str(g_manualZeroing);
    case 4:
        // One time in four, or whenever there are no wires, the selection is cleared to 0;
        // otherwise a valid 1-based wire index is chosen.
        g_selectedWire = g_wires.empty() || chance(rng, 25) ? 0 : between(rng, 1, g_wires.count());
        return "wire " + str(g_selectedWire) + " selected";
    default:
        g_drawingWire = between(rng, 0, 1);
        g_wireInProgressPoints = wirePoints(rng, w);
        return "wire being drawn " + str(g_drawingWire);
    }
}

// As in the window: the canvas is never smaller than the view, which lies on it.
std::string viewOnCanvas(TableWindow& w) {
    // The canvas grows first, so both clamp ranges below have an upper bound of at least 0, as
    // std::clamp needs. For example, a 1700 x 600 view on a 1600 x 900 canvas widens the canvas to
    // 1700 x 900 and pins the view's x to 0.
    w.canvas = w.canvas.expandedTo(w.view.size());
    // Pulls the view back onto the canvas. A 600 x 600 view at (1200, 500) on 1600 x 900 moves to
    // (1000, 300).
    w.view.moveTo(std::clamp(w.view.x(), 0, w.canvas.width() - w.view.width()),
                  std::clamp(w.view.y(), 0, w.canvas.height() - w.view.height()));
    return "view " + str(w.view.width()) + " x " + str(w.view.height()) + " at " +
           at({w.view.x(), w.view.y()}) + " on " + str(w.canvas.width()) + " x " + str(w.canvas.height());
}

std::string resize(Rng& rng, TableWindow& w) {
    // New view sizes go up to 1700 x 1000, which can exceed the canvas; viewOnCanvas then enlarges
    // the canvas to fit.
    w.view.setSize(QSize(between(rng, 300, 1700), between(rng, 200, 1000)));
    return viewOnCanvas(w);
}

// A wheel's step, a pixel or two, to something on the table, or anywhere.
std::string scroll(Rng& rng, TableWindow& w) {
    switch (between(rng, 0, 3)) {
    case 0:
        // A wheel step: mostly vertical only, with a horizontal part three times in ten.
        w.view.translate(chance(rng, 30) ? between(rng, -120, 120) : 0, between(rng, -120, 120));
        break;
    case 1:
        w.view.translate(between(rng, -2, 2), between(rng, -2, 2));
        break;
    case 2: {
        const Point p = somewhere(rng, w);
        // The offsets lie within the view's size, so the chosen point ends up inside the view
        // wherever it falls.
        w.view.moveTo(p.x - between(rng, 0, w.view.width() - 1), p.y - between(rng, 0, w.view.height() - 1));
        break;
    }
    default:
        const Point p = anywhere(rng, w);
        // The view's corner goes to a random canvas point; viewOnCanvas then pulls it back so the
        // whole view stays on the canvas.
        w.view.moveTo(p.x, p.y);
    }
    return viewOnCanvas(w);
}

// One of the items, picked at random, put with its place (`x`, `y`) at `to`; says which, or
// nothing when there is none.
template <class T>
std::string putOneAt(Rng& rng, OneBased<T>& items, int T::*x, int T::*y, Point to, const char* what) {
    // An empty text when there are no items, so farTable's description just gains nothing.
    if (items.empty()) return "";
    T& item = items.at(between(rng, 1, items.count()));
    // The members are reached through pointers to members, so one function serves parts (x, y),
    // annotations (x, y) and arrows (tailX, tailY).
    item.*x = to.x;
    item.*y = to.y;
    return std::string(", ") + what + " to " + at(to);
}

// The canvas grows to a table far larger than the window (or shrinks), and a few things go to
// its far places.
std::string farTable(Rng& rng, TableWindow& w) {
    // Each side is redrawn from 1000 to kMaxTableCanvasSize, so the canvas may shrink below the
    // current view; viewOnCanvas then grows it back to the view's size.
    w.canvas = QSize(between(rng, 1000, kMaxTableCanvasSize), between(rng, 1000, kMaxTableCanvasSize));
    std::string what = viewOnCanvas(w);
    for (int k = between(rng, 1, 4); k > 0; --k) {
        const Point to = anywhere(rng, w);
        switch (between(rng, 0, 3)) {
        case 0:
            what += putOneAt(rng, g_components, &ComponentRecord::x, &ComponentRecord::y, to, "a part");
            break;
        case 1:
            what +=
                putOneAt(rng, g_annotations, &AnnotationRecord::x, &AnnotationRecord::y, to, "an annotation");
            break;
        case 2:
            what += putOneAt(rng, g_arrows, &ArrowRecord::tailX, &ArrowRecord::tailY, to, "an arrow");
            break;
        default:
            if (g_wires.empty()) break;
            WireRecord& wire = g_wires.at(between(rng, 1, g_wires.count()));
            if (wire.points.empty()) break;
            // The whole wire is shifted by one offset, so its first point lands on `to` and its
            // shape is kept.
            const Point by{to.x - wire.points.front().x, to.y - wire.points.front().y};
            for (Point& p : wire.points)
                p = {p.x + by.x, p.y + by.y};
            what += ", a wire to " + at(to);
        }
    }
    return what;
}

// A press, a few moves and a release with a tool, as a user's hand makes them.
std::string drag(Rng& rng, TableWindow& w) {
    // Select appears three times, so three drags in nine use it; the others use the wire, arrow
    // and paint tools or place one of three part kinds.
    static const std::vector<Tool> tools = {Tool::select(),
                                            Tool::select(),
                                            Tool::select(),
                                            Tool::of(ToolType::Wire),
                                            Tool::of(ToolType::Arrow),
                                            Tool::of(ToolType::Paint),
                                            Tool::place(Kind::Lamp),
                                            Tool::place(Kind::Resistor),
                                            Tool::place(Kind::Voltmeter)};
    g_currentTool = oneOf(rng, tools);
    g_currentColour = colour(rng);
    Point p = somewhere(rng, w);
    const std::string what = toolText(g_currentTool) + " drag from " + at(p);
    onDisplayCanvasLeftDown(p.x, p.y);
    for (int k = between(rng, 0, 4); k > 0; --k) {
        p = chance(rng, 30) ? somewhere(rng, w) : near(rng, p, 40);
        // Moves are kept inside the canvas even when aimed outside it, as a pointer over the
        // canvas would be.
        p = {std::clamp(p.x, 0, w.canvas.width() - 1), std::clamp(p.y, 0, w.canvas.height() - 1)};
        onDisplayCanvasMouseMove(p.x, p.y);
    }
    // The release happens at the last move's point, or at the press point when there were no
    // moves.
    onDisplayCanvasLeftUp(p.x, p.y);
    // Resets the tool, so a later step does not inherit the drag's tool.
    g_currentTool = Tool::select();
    return what + " to " + at(p);
}

std::string clicks(Rng& rng, TableWindow& w) {
    g_currentTool = Tool::select();
    const Point p = somewhere(rng, w);
    if (chance(rng, 50)) {
        onDisplayCanvasDoubleClick(p.x, p.y);
        return "double click at " + at(p);
    }
    // A right click is a press and release at the same point, with no move between.
    onDisplayCanvasRightDown(p.x, p.y);
    onDisplayCanvasRightUp(p.x, p.y);
    return "right click at " + at(p);
}

std::string instruments(Rng& rng, TableWindow&) {
    // Starts with one empty entry, so the list is never empty for oneOf, and a dial window can be
    // given it as its meter.
    std::vector<std::string> meters{""};
    for (const auto& c : g_components)
        if (c.kind == Kind::Galvanometer || c.kind == Kind::Ammeter || c.kind == Kind::DoubleAmmeter ||
            c.kind == Kind::Voltmeter || c.kind == Kind::DoubleVoltmeter)
            meters.push_back(c.id);
    switch (between(rng, 0, 4)) {
    case 0:
        g_dialWindow1Meter = oneOf(rng, meters);
        return "dial window 1 shows \"" + g_dialWindow1Meter + "\"";
    case 1:
        g_dialWindow2Meter = oneOf(rng, meters);
        return "dial window 2 shows \"" + g_dialWindow2Meter + "\"";
    case 2:
        // Each dial window's hover value is drawn separately from 0 to 2.
        g_dialWindow1Hover = between(rng, 0, 2);
        g_dialWindow2Hover = between(rng, 0, 2);
        return "dial hover " + str(g_dialWindow1Hover) + " " + str(g_dialWindow2Hover);
    case 3:
        g_multimeterWindowSelector = between(rng, 1, 20);
        return "multimeter selector " + str(g_multimeterWindowSelector);
    default:
        g_multimeterWindowScrewFrame = between(rng, 1, 10);
        return "multimeter screw " + str(g_multimeterWindowScrewFrame);
    }
}

std::string solve(Rng&, TableWindow&) {
    // Recomputes the circuit from the current model, so readings changed by earlier steps are
    // replaced by solved ones.
    analyzeCircuit();
    return "solved";
}

std::string startAgain(Rng&, TableWindow&) {
    // Builds the full table again over the current model, without changing the window's view or
    // canvas.
    setUpCheckedTable();
    return "the full table again";
}

} // namespace

// The starting state for every checked session: the full table wired and annotated, gestures
// cleared, one arrow, all three instrument windows open with chosen meters and selector, then
// solved. Solving comes last so it covers everything placed before it.
void setUpCheckedTable() {
    buildFullTable();
    wireFullTableCircuit();
    addFullTableAnnotations();
    resetGestureState();
    g_arrows.append(ArrowRecord{0, 0x008000, 15, 3, 300, 640, 80, -40});
    g_dialWindow1Open = g_dialWindow2Open = g_multimeterWindowOpen = 1;
    // The dial windows name their meters by id, taken from the table's first double ammeter and
    // double voltmeter.
    g_dialWindow1Meter = g_components.at(fullTablePart(Kind::DoubleAmmeter)).id;
    g_dialWindow2Meter = g_components.at(fullTablePart(Kind::DoubleVoltmeter)).id;
    g_multimeterWindowSelector = 12;
    analyzeCircuit();
}

const std::vector<TableChange>& tableChanges() {
    // Each entry has a name for reports, a weight for pickTableChange and the function. The
    // weights add up to 109, so a part's field or a drag (14 each) is fourteen times as likely as
    // starting again (1).
    static const std::vector<TableChange> table = {
        {"move a part", 10, movePart},
        {"delete a part", 2, deletePart},
        {"a part's field", 14, partField},
        {"add a wire", 5, addWire},
        {"change a wire", 8, changeWire},
        {"annotation", 10, annotation},
        {"arrow", 4, arrow},
        {"probes", 4, probes},
        {"settings", 8, settings},
        {"resize", 2, resize},
        {"scroll", 8, scroll},
        {"far table", 2, farTable},
        {"drag", 14, drag},
        {"click", 5, clicks},
        {"instruments", 6, instruments},
        {"solve", 6, solve},
        {"start again", 1, startAgain},
    };
    return table;
}

// A weighted pick: roll 1 to the total of the weights, then subtract weights in table order until
// the roll reaches zero or below. With the table above, a roll of 12 leaves 2 after "move a part"
// and 0 after "delete a part", so index 1 is picked; a roll of 13 goes on to index 2.
int pickTableChange(Rng& rng) {
    int total = 0;
    for (const TableChange& c : tableChanges())
        total += c.weight;
    int roll = between(rng, 1, total);
    for (std::size_t k = 0; k < tableChanges().size(); ++k)
        if ((roll -= tableChanges()[k].weight) <= 0) return static_cast<int>(k);
    // Reached only if the loop never brings the roll to zero or below; it then falls back to the
    // first change.
    return 0;
}
