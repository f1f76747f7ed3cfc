/*
 * Reduces a wire's stored points for drawing and picks which points get selection handles.
 * wireDrawPoints marks both ends as kept, then keepFarPoints splits spans at their farthest point
 * until every span's interior lies within the tolerance. selectedWireHandles walks the points
 * once, keeping each bend handle apart from the previous handle and from the far end.
 */
#include "area/render/wirePath.h"

#include <cmath>
#include <cstddef>

namespace {

// This is the perpendicular distance from p to the line through a and b: a cross product divided
// by the length. When a equals b, it falls back to the distance from a. Example: a=(0,0),
// b=(10,0), p=(5,3) gives |10·(0−3)|/10 = 3.
double distanceToChord(Point p, Point a, Point b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0) return std::hypot(double(p.x) - a.x, double(p.y) - a.y);
    return std::abs(dx * (double(a.y) - p.y) - dy * (double(a.x) - p.x)) / length;
}

void keepFarPoints(const std::vector<Point>& points, std::size_t first, std::size_t last, double tolerance,
                   std::vector<bool>& keep) {
    // An explicit stack: a wire may hold thousands of points.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{first, last}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        double farthest = -1.0;
        // A span with no interior, where to = from+1, leaves farthest at −1, so it is dropped at
        // the next check.
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double d = distanceToChord(points[i], points[from], points[to]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        // When no interior point is beyond the tolerance, all of them stay unmarked and are
        // dropped.
        if (farthest <= tolerance) continue;
        keep[at] = true;
        spans.push_back({from, at});
        spans.push_back({at, to});
    }
}

} // namespace

std::vector<Point> wireDrawPoints(const std::vector<Point>& points, double tolerance) {
    // Zero, one or two points are returned unchanged.
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    keepFarPoints(points, 0, points.size() - 1, tolerance, keep);
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

std::vector<WireHandle> selectedWireHandles(const std::vector<Point>& points, double spacing) {
    std::vector<WireHandle> handles;
    if (points.empty()) return handles;
    auto apart = [spacing](Point a, Point b) {
        return std::hypot(double(a.x) - b.x, double(a.y) - b.y) >= spacing;
    };
    handles.push_back({points.front(), kWireEndHandleHalf});
    Point last = points.front();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // Example with spacing 20 and points at x = 0, 5, 25, 50: the point at 5 is skipped (5
        // from the last handle), 25 is kept, and 50 is the end handle.
        if (!apart(points[i], last) || !apart(points[i], points.back())) continue;
        handles.push_back({points[i], kWireBendHandleHalf});
        last = points[i];
    }
    // A one-point wire gets only its single start handle.
    if (points.size() > 1) handles.push_back({points.back(), kWireEndHandleHalf});
    return handles;
}
