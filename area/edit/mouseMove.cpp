/*
 * Routes each pointer move to the gesture in progress. That gesture is a carried probe, a wire
 * drawn freehand, an arrow being pulled out, or, during a select press, a drag of an arrow,
 * annotation, slider, bench clip, component, wire end or bend point. Drags place the object from
 * where it stood at the press plus the pointer's total offset from the press point, so each
 * position comes from g_grabX/Y and g_pressX/Y rather than from summing steps. Slider and clip
 * drags also change the record's values and re-solve, but only when the rounded position actually
 * changed.
 */
#include "area/edit/attachedWires.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/editorHost.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureState.h"
#include "area/edit/probes.h"
#include "area/edit/wireGeometry.h"
#include "area/geometry/componentGeometry.h"
#include "area/geometry/testBenchGeometry.h"
#include "model/componentFields.h"
#include "model/globals.h"
#include "solver/analyzeCircuit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFreehandStep = 3; // pixels between the points a wire being drawn collects
constexpr int kArrowStart = 2;   // pixels the pointer must move before an arrow shows

void dragArrowOrAnnotation(int x, int y) {
    // For example, an object grabbed at (100,50) with a press at (120,60) and the pointer now at
    // (130,75) goes to (110,65).
    const int nx = g_grabX + x - g_pressX, ny = g_grabY + y - g_pressY;
    if (g_grabbedArrow != 0 && g_arrows.valid(g_grabbedArrow)) {
        g_arrows.at(g_grabbedArrow).tailX = nx;
        g_arrows.at(g_grabbedArrow).tailY = ny;
    } else if (g_annotations.valid(g_grabbedAnnotation)) {
        g_annotations.at(g_grabbedAnnotation).x = nx;
        g_annotations.at(g_grabbedAnnotation).y = ny;
    }
    redrawTable();
}

// The component follows the pointer (never past the table's top or left edge), its wires
// stretch or move with it, and probe tips resting on it ride along, which re-solves.
void dragComponent(int x, int y) {
    ComponentRecord& c = g_components.at(g_grabbedComponent);
    // The new place is clamped at 0, so the part stops at the table's left and top edges.
    c.x = std::max(0, g_grabX + x - g_pressX);
    c.y = std::max(0, g_grabY + y - g_pressY);
    // The offset is taken after clamping, so wires and tips move by what the part really moved.
    // Grabbed at x 10 and pulled 30 left, the part sits at 0 and dx is -10.
    const int dx = c.x - g_grabX, dy = c.y - g_grabY;
    offsetAttachedWires(dx, dy);
    // Tips that ride along change what the probes touch, so the circuit is re-solved; otherwise
    // only the table is redrawn.
    if (tipsRiding()) {
        moveRidingTips(dx, dy);
        analyzeCircuit();
    } else {
        redrawTable();
    }
}

void dragSlider(int x) {
    ComponentRecord& r = g_components.at(g_grabbedComponent);
    // The pointer x, less the grab offset and the part's x, is turned into a percent and rounded.
    // A move that leaves the same whole percent returns early, with no re-solve.
    const int position = static_cast<int>(std::lround(rheostatPercentFromX(x - g_grabOffsetX - r.x)));
    if (position == sliderPercent(r)) return;
    sliderPercent(r) = position;
    editorHost().refreshSettingsPanel(g_grabbedComponent);
    analyzeCircuit();
}

// Whole centimetres between the clips for a pointer position, within the bench's wire.
int lengthBetween(int firstX, int secondX) {
    // The clip distance less the fixed gap is turned into centimetres, rounded, and clamped to the
    // range from 0 to the bench's maximum length.
    const double cm = (secondX - firstX - kBenchClipGap) / kBenchPixelsPerCm;
    return std::clamp(static_cast<int>(std::lround(cm)), 0, static_cast<int>(kBenchMaxLength));
}

// A clip follows the pointer in whole centimetres: the first no further left than the wire's
// start, the second no further right than its end.
void dragClip(int x) {
    ComponentRecord& b = g_components.at(g_grabbedComponent);
    const bool first = g_firstClipDragged == 1;
    // This is where the grabbed clip would sit relative to the bench, given the offset kept at the
    // press.
    const int wanted = x - g_grabOffsetX - b.x;
    int length = first ? lengthBetween(wanted, secondClipX(b)) : lengthBetween(firstClipX(b), wanted);
    auto placed = [&](int cm) {
        return first ? baseXFromClip(cm, secondClipX(b)) : clipXFromLength(cm, firstClipX(b));
    };
    // The length is shortened one centimetre at a time until the clip lies inside the bench's
    // bounds, stopping at 0 whatever the bounds.
    while (length > 0 &&
           (first ? placed(length) < kBenchClips.firstClipMinX : placed(length) > kBenchWireEndX))
        --length;
    const int clipX = placed(length);
    int& current = first ? firstClipX(b) : secondClipX(b);
    // An unchanged clip position returns before any value changes, so no re-solve happens.
    if (clipX == current) return;
    current = clipX;
    wireLengthCm(b) = length;
    // The resistance is recomputed from the bench's metal, the new length and the wire diameter.
    resistanceOhms(b) =
        metalWireResistance(static_cast<int>(benchMetal(b)), wireLengthCm(b), wireDiameterMm(b));
    // The lead on this clip's terminal (the bench id plus the clip's mark) is told the clip's new
    // place.
    updateProbeLeads(b.id + (first ? "∧" : "∨"), clipX - g_grabX);
    editorHost().refreshSettingsPanel(g_grabbedComponent);
    analyzeCircuit();
}

// The grabbed end follows the pointer, the wire stretching from its other end.
void dragWireEnd(int x, int y) {
    if (!g_wires.valid(g_selectedWire) || g_wireDragPoints.empty()) return;
    WireRecord& w = g_wires.at(g_selectedWire);
    const bool startDragged = w.start.empty();
    // The offset is measured from the copy of the points taken at the grab, so each move stretches
    // the original shape and not the last stretched one.
    const Point from = startDragged ? g_wireDragPoints.front() : g_wireDragPoints.back();
    w.points = stretchPolyline(g_wireDragPoints, startDragged, x - from.x, y - from.y);
    redrawTable();
}

void dragBendPoint(int x, int y) {
    // This guards against a bend index past the stored copy of the points.
    if (!g_wires.valid(g_selectedWire) || g_wireBendGrabbed > static_cast<int>(g_wireDragPoints.size()))
        return;
    const auto index = static_cast<std::size_t>(g_wireBendGrabbed - 1);
    // A pointer still on the grabbed point before any movement changes nothing, so a plain click
    // does not mark the wire as dragged.
    if (g_wireDragPoints[index] == Point{x, y} && g_wireBendDragged == 0) return;
    g_wires.at(g_selectedWire).points = bendPolyline(g_wireDragPoints, index, {x, y});
    g_wireBendDragged = 1;
    redrawTable();
}

void continueWire(int x, int y) {
    // The first point is always taken. Later points are added only once the pointer is 3 pixels
    // away on an axis; for example, after (10,10), a move to (12,11) is skipped and (13,11) is
    // added.
    const Point last = g_wireInProgressPoints.empty() ? Point{x, y} : g_wireInProgressPoints.back();
    if (!g_wireInProgressPoints.empty() && std::abs(last.x - x) < kFreehandStep &&
        std::abs(last.y - y) < kFreehandStep)
        return;
    g_wireInProgressPoints.push_back({x, y});
    redrawTable();
}

void continueArrow(int x, int y) {
    // The arrow appears only after the pointer leaves the 2-pixel square around the press; once it
    // is drawing, every move updates its end.
    if (g_drawingArrow == 0 && std::abs(x - g_pressX) < kArrowStart && std::abs(y - g_pressY) < kArrowStart)
        return;
    g_drawingArrow = 1;
    g_arrowEndX = x;
    g_arrowEndY = y;
    redrawTable();
}

} // namespace

void onDisplayCanvasMouseMove(int x, int y) {
    g_pointerX = x;
    g_pointerY = y;
    if (g_carriedProbe != 0) {
        moveCarriedProbe(x, y);
    } else if (g_drawingWire == 1) {
        continueWire(x, y);
    } else if (g_arrowPressActive == 1) {
        continueArrow(x, y);
    } else if (g_selectPressActive != 1) {
        // Without a select press held, moves change nothing.
        return;
    } else if (g_grabbedArrow != 0 || g_grabbedAnnotation != 0) {
        dragArrowOrAnnotation(x, y);
    } else if (!g_components.valid(g_grabbedComponent) &&
               (g_sliderDragged || g_firstClipDragged || g_secondClipDragged || g_draggingComponent)) {
        // A part-drag flag with no valid grabbed part (for example, a part that was deleted)
        // ignores the move instead of indexing the list.
        return;
    } else if (g_sliderDragged == 1) {
        dragSlider(x);
    } else if (g_firstClipDragged == 1 || g_secondClipDragged == 1) {
        dragClip(x);
    } else if (g_draggingComponent == 1) {
        dragComponent(x, y);
    } else if (g_wireEndGrabbed == 1) {
        dragWireEnd(x, y);
    } else if (g_wireBendGrabbed != 0) {
        dragBendPoint(x, y);
    }
}
