/*
 * Finds which object lies under a canvas point by scanning the global record lists in a fixed
 * order. Annotations are tried from the last index down, so the later of two overlapping boxes
 * wins. Arrows and wires are tried from the first. Components can be tried either way, and the
 * multimeter's probe handles are tested against two diagonal bands set off from each tip. The
 * point-list helpers compare coordinates within a square tolerance, not a circle.
 */
#include "area/edit/hitTests.h"

#include "area/geometry/arrowHitTest.h"
#include "area/geometry/componentGeometry.h"
#include "model/globals.h"
#include "text/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void pointListEnds(const std::vector<Point>& points, int& firstX, int& firstY, int& lastX, int& lastY) {
    // On an empty list the four outputs keep whatever the caller put in them.
    if (points.empty()) return;
    firstX = points.front().x;
    firstY = points.front().y;
    lastX = points.back().x;
    lastY = points.back().y;
}

int hitTestAnnotation(int x, int y) {
    // The scan runs from the last annotation down, so where boxes overlap the one added later is
    // found first.
    for (int i = g_annotations.count(); i >= 1; --i) {
        const AnnotationRecord& a = g_annotations.at(i);
        // The comparisons are strict, so a point exactly on a box edge is no hit.
        if (a.x < x && x < a.x + a.width && a.y < y && y < a.y + a.height) return i;
    }
    return 0;
}

int hitTestArrow(int x, int y) {
    for (int i = 1; i <= g_arrows.count(); ++i) {
        const ArrowRecord& a = g_arrows.at(i);
        if (arrowPassesNear(a.tailX, a.tailY, a.dx, a.dy, x, y)) return i;
    }
    return 0;
}

int hitTestComponent(int index, int x, int y) {
    if (!g_components.valid(index)) return 0;
    return pictureBoxContains(g_components.at(index), x, y) ? 1 : 0;
}

int hitTestProbe(int multimeterIndex, int x, int y) {
    if (!g_components.valid(multimeterIndex)) return 0;
    const ComponentRecord& m = g_components.at(multimeterIndex);
    // c is a small fixed widening applied to both ends of each band.
    const double c = 5 * std::cos(0.785398163375);
    auto onBand = [&](double ax, double ay, double bx, double by) {
        const Point a{static_cast<int>(std::floor(ax)), static_cast<int>(std::floor(ay))};
        const Point b{static_cast<int>(std::floor(bx)), static_cast<int>(std::floor(by))};
        // The first test holds for points inside the wedge that opens downward from a, and the
        // second for points inside the wedge that opens upward from b. Together they give a
        // diamond between the two floored corners. Both tests use greaterOrEqualTol's tolerance.
        return greaterOrEqualTol(y - a.y, std::abs(x - a.x)) && greaterOrEqualTol(b.y - y, std::abs(x - b.x));
    };
    const Point r = m.redProbe, k = m.blackProbe;
    // The red band lies up and to the right of its tip, and the black one mirrors it to the left.
    // Red is tried first, so it wins where the bands overlap.
    if (onBand(r.x + 80 - c, r.y - 80 - c, r.x + 12 + c, r.y - 12 + c)) return 1;
    if (onBand(k.x - 80 + c, k.y - 80 - c, k.x - 12 - c, k.y - 12 + c)) return 2;
    return 0;
}

bool isNear(Point p, int x, int y, int tolerance) {
    return std::abs(p.x - x) <= tolerance && std::abs(p.y - y) <= tolerance;
}

void removePointsNear(std::vector<Point>& points, int x, int y, int tolerance) {
    // The points are removed in place, and the ones left keep their order.
    std::erase_if(points, [&](Point p) { return isNear(p, x, y, tolerance); });
}

int topComponentAt(int x, int y) {
    // The place tool uses this topmost search, while the delete tool uses firstComponentAt, so the
    // two can pick different parts where pictures overlap.
    for (int i = g_components.count(); i >= 1; --i)
        if (hitTestComponent(i, x, y)) return i;
    return 0;
}

int firstComponentAt(int x, int y) {
    for (int i = 1; i <= g_components.count(); ++i)
        if (hitTestComponent(i, x, y)) return i;
    return 0;
}

// Every point of a wire is tested, not only its ends, so a press near a bend also finds the wire.
int wireWithPointNear(int x, int y, int tolerance) {
    for (int i = 1; i <= g_wires.count(); ++i)
        for (Point p : g_wires.at(i).points)
            if (isNear(p, x, y, tolerance)) return i;
    return 0;
}
