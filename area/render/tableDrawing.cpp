/*
 * Paints the whole experiment table from the model's globals in one pass; the order of the passes
 * is the stacking order. Components go first, then labels, finished wires, the wire being drawn,
 * the multimeter's probes with their cables, annotations, arrows, the arrow being drawn, and the
 * selected wire's handles on top. Before any of that, the multimeter's needle angle is stored in
 * its record so its component drawing and later windows use the current angle.
 */
#include "area/render/tableDrawing.h"

#include "area/edit/gestureState.h"
#include "area/render/annotationBox.h"
#include "area/render/drawArrow.h"
#include "area/render/drawComponentLabel.h"
#include "area/render/needleAngle.h"
#include "area/render/tableLook.h"
#include "area/render/wirePath.h"
#include "model/componentFields.h"
#include "model/globals.h"

#include <cmath>

namespace {

bool isProbeLead(const WireRecord& w) {
    // Wires without points are the probe leads; the wire pass skips them and the probe pass draws
    // them as cables.
    return w.points.empty();
}

// Wires go segment by segment with square ends, which a painter draws several times faster
// than a joined polyline; the joints close like mitres. Points within about a pixel of
// the line through their neighbours are left out, or every small turn would show as a tooth.
void drawWire(Canvas& canvas, const std::vector<Point>& points, int colour) {
    canvas.setPen(colour, g_wireThickness);
    // A single point gets a dot, since there is no segment to draw.
    if (points.size() == 1) {
        canvas.point(points[0].x, points[0].y);
        return;
    }
    canvas.setPenCap(PenCap::Square);
    const std::vector<Point> drawn = wireDrawPoints(points);
    for (std::size_t i = 1; i < drawn.size(); ++i)
        canvas.line(drawn[i - 1].x, drawn[i - 1].y, drawn[i].x, drawn[i].y);
}

// A cable hangs from the socket to the probe's handle in a shallow curve.
std::vector<Point> cablePoints(Point from, Point to) {
    std::vector<Point> points;
    // The sag grows with horizontal distance: from (100, 300) to (300, 200) it is 40 + 30 = 70,
    // giving a control point of (200, 370).
    double sag = 40 + std::abs(to.x - from.x) * 0.15;
    double cx = (from.x + to.x) / 2.0, cy = std::max(from.y, to.y) + sag;
    // Seventeen points along the quadratic curve, from the socket (t = 0) to the cable end (t =
    // 1).
    for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0, u = 1 - t;
        points.push_back({static_cast<int>(std::lround(u * u * from.x + 2 * u * t * cx + t * t * to.x)),
                          static_cast<int>(std::lround(u * u * from.y + 2 * u * t * cy + t * t * to.y))});
    }
    return points;
}

void drawProbes(Canvas& canvas, const ComponentRecord& m) {
    // Probe 2 is drawn first, so probe 1 and its cable lie over it.
    for (int which : {2, 1}) {
        ProbeLook p = probeLook(m, which);
        canvas.setPen(p.leadColour, 3);
        canvas.polyline(cablePoints(p.socket, p.cableEnd));
        drawPictureOrFrame(canvas, p.picture);
    }
}

void drawSelectedWireHandles(Canvas& canvas) {
    if (!g_wires.valid(g_selectedWire)) return;
    canvas.setPen(0, 1);
    canvas.setBrush(0xFFFFFF);
    // Each handle is a white square with a black one-pixel outline, 2·halfSize on a side.
    for (const WireHandle& h : selectedWireHandles(g_wires.at(g_selectedWire).points))
        canvas.rectangle(h.at.x - h.halfSize, h.at.y - h.halfSize, h.at.x + h.halfSize, h.at.y + h.halfSize);
}

} // namespace

void drawExperimentTable(Canvas& canvas) {
    canvas.clear(kTableBackground);
    // The angle is stored before the components are drawn, so the multimeter's own drawing uses
    // it.
    if (g_components.valid(g_multimeterIndex))
        multimeterNeedle(g_components.at(g_multimeterIndex)) =
            multimeterNeedleAngle(g_components.at(g_multimeterIndex));

    for (const auto& c : g_components)
        drawComponent(canvas, c);
    FontRecord labelFont;
    // Only the font face comes from the default font; every other font field keeps its default.
    labelFont.face = g_defaultFont.face;
    for (const auto& c : g_components) {
        if (c.label.empty()) continue;
        // Font and colour are set again for every label, in case the label drawing changes them.
        canvas.setFont(labelFont);
        canvas.setTextColour(0);
        Point at = labelPosition(c);
        drawComponentLabel(canvas, c.label, c.labelFlag, at.x, at.y);
    }

    for (const auto& w : g_wires)
        if (!isProbeLead(w)) drawWire(canvas, w.points, w.colour);
    if (g_drawingWire == 1) drawWire(canvas, g_wireInProgressPoints, g_currentColour);
    if (g_components.valid(g_multimeterIndex)) drawProbes(canvas, g_components.at(g_multimeterIndex));

    for (const auto& a : g_annotations)
        drawAnnotation(canvas, a, a.x, a.y);
    for (const auto& a : g_arrows)
        drawArrow(canvas, a.type, a.colour, a.blade, a.shaft, a.tailX, a.tailY, a.dx, a.dy);
    if (g_drawingArrow == 1)
        drawArrow(canvas, g_arrowType, g_currentColour, g_arrowBlade, g_arrowShaft, g_pressX, g_pressY,
                  g_arrowEndX - g_pressX, g_arrowEndY - g_pressY);
    // Drawn last so the handles stay visible over everything else.
    drawSelectedWireHandles(canvas);
}
