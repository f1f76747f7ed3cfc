#include "area/edit/wireGeometry.h"

#include "model/documentLimits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kKeepDistance = 40.0;
constexpr double kSampleStep = 5.0;

double distance(Point a, Point b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Catmull-Rom between p1 and p2, with p0 and p3 as the neighbours.
Point curvePoint(Point p0, Point p1, Point p2, Point p3, double t) {
    auto axis = [t](double a, double b, double c, double d) {
        const double t2 = t * t, t3 = t2 * t;
        return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {static_cast<int>(std::lround(axis(p0.x, p1.x, p2.x, p3.x))),
            static_cast<int>(std::lround(axis(p0.y, p1.y, p2.y, p3.y)))};
}

void appendDistinct(std::vector<Point>& out, Point p) {
    if (out.empty() || !(out.back() == p)) out.push_back(p);
}

// A curve through every kept point, sampled about every 5 pixels.
void smoothThrough(const std::vector<Point>& kept, std::vector<Point>& result) {
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        const Point p0 = kept[i == 0 ? 0 : i - 1], p1 = kept[i], p2 = kept[i + 1];
        const Point p3 = kept[std::min(i + 2, kept.size() - 1)];
        const int steps = std::max(1, static_cast<int>(std::ceil(distance(p1, p2) / kSampleStep)));
        for (int s = 0; s < steps; ++s)
            appendDistinct(result, s == 0 ? p1 : curvePoint(p0, p1, p2, p3, double(s) / steps));
    }
    appendDistinct(result, kept.back());
}

// Appends the points of the run that lie more than 40 pixels from the last one kept.
void keepSpaced(const std::vector<Point>& points, std::size_t from, std::size_t to,
                std::vector<Point>& kept) {
    for (std::size_t i = from; i < to; ++i)
        if (kept.empty() || distance(points[i], kept.back()) > kKeepDistance) kept.push_back(points[i]);
}

// A wire's point moved by (dx, dy), kept within the places a document may hold: the moves are
// relative, and a wire dragged along again and again would otherwise wander past them.
Point movedWithinLimits(Point p, long long dx, long long dy) {
    return {heldToPixelLimit(p.x + dx), heldToPixelLimit(p.y + dy)};
}

} // namespace

void simplifyPolyline(const std::vector<Point>& points, std::vector<Point>& result) {
    result.clear();
    if (points.empty()) return;
    std::vector<Point> kept{points.front()};
    keepSpaced(points, 1, points.size() - 1, kept);
    if (points.size() > 1 && !(points.back() == kept.back())) kept.push_back(points.back());
    smoothThrough(kept, result);
}

std::vector<Point> bendPolyline(const std::vector<Point>& points, std::size_t index, Point to, double reach) {
    if (index >= points.size()) return points;
    std::vector<Point> bent = points;
    if (index == 0 || index + 1 == points.size()) {
        bent[index] = to;
        return bent;
    }
    std::vector<double> along(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + distance(points[i - 1], points[i]);
    // The farther the point is pulled, the longer the stretch of wire that gives way.
    reach = std::max(reach, 2.0 * distance(points[index], to));
    std::size_t before = index, after = index;
    while (before > 0 && along[index] - along[before] < reach)
        --before;
    while (after + 1 < points.size() && along[after] - along[index] < reach)
        ++after;
    std::vector<Point> kept{points.front()};
    keepSpaced(points, 1, before + 1, kept);
    kept.push_back(to);
    std::vector<Point> tail;
    for (std::size_t i = points.size() - 1; i > after; --i)
        tail.push_back(points[i]);
    std::vector<Point> tailKept{points.back()};
    keepSpaced(tail, 1, tail.size(), tailKept); // spaced from the far end back towards the bend
    kept.insert(kept.end(), tailKept.rbegin(), tailKept.rend());
    if (kept.size() > 1 && kept[kept.size() - 2] == kept.back()) kept.pop_back();
    bent.clear();
    smoothThrough(kept, bent);
    for (Point& p : bent)
        p = movedWithinLimits(p, 0, 0);
    return bent;
}

std::vector<Point> offsetPolyline(std::vector<Point> points, int dx, int dy) {
    for (Point& p : points)
        p = movedWithinLimits(p, dx, dy);
    return points;
}

std::vector<Point> stretchPolyline(std::vector<Point> points, bool moveFirst, int dx, int dy) {
    if (points.empty()) return points;
    if (moveFirst) std::reverse(points.begin(), points.end());
    // Now the fixed end is first and the moving end last.
    std::vector<double> along(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + distance(points[i - 1], points[i]);
    const double total = along.back();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double share = total > 0.0 ? along[i] / total : (i + 1 == points.size() ? 1.0 : 0.0);
        points[i] = movedWithinLimits(points[i], std::llround(dx * share), std::llround(dy * share));
    }
    if (moveFirst) std::reverse(points.begin(), points.end());
    return points;
}
