/*
 * Tests wireDrawPoints, which reduces a wire's stored points to those needed to draw it, and
 * selectedWireHandles, which places the handles of a selected wire. The two helpers measure how
 * far a stored point lies from a drawn path. That lets curves be checked within a tolerance rather
 * than point by point.
 */
#include "area/render/wirePath.h"
#include "area/edit/wireGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Projects p onto the line through a and b, clamps the parameter to the segment and returns the
// distance to that point. A segment of zero length uses t = 0, which gives the distance to a.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length2 = dx * dx + dy * dy;
    double t = length2 == 0 ? 0 : ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

double distanceToPath(Point p, const std::vector<Point>& path) {
    // A path of fewer than two points has no segment and yields this large value, which fails any
    // tolerance check.
    double best = 1e9;
    for (std::size_t i = 1; i < path.size(); ++i)
        best = std::min(best, distanceToSegment(p, path[i - 1], path[i]));
    return best;
}

} // namespace

// A straight wire is stored as a point every 5 pixels, each rounded; once a part at its end is
// dragged every point moves by its own rounded share. It must still draw as one straight line.
TEST(WireDrawPoints, AStretchedStraightWireDrawsAsOneLine) {
    std::vector<Point> stored;
    simplifyPolyline({{257, 510}, {565, 326}}, stored);
    ASSERT_GT(stored.size(), 50u);
    // Dragging the far end by (200, 115) shifts each point by its own rounded share, so the points
    // zigzag by a pixel. The drawn path must still be just the two ends: 565 + 200 = 765 and 326 +
    // 115 = 441.
    const auto drawn = wireDrawPoints(stretchPolyline(stored, false, 200, 115));
    EXPECT_EQ(drawn, (std::vector<Point>{{257, 510}, {765, 441}}));
}

TEST(WireDrawPoints, CornersAndCurvesKeepTheirShape) {
    // The points on straight runs, (50, 0) and (100, 50), are dropped, and the corner stays.
    EXPECT_EQ(wireDrawPoints({{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}}),
              (std::vector<Point>{{0, 0}, {100, 0}, {100, 100}}));

    std::vector<Point> curve;
    simplifyPolyline({{0, 0}, {60, 80}, {160, 90}, {220, 20}}, curve);
    const auto drawn = wireDrawPoints(curve);
    // The curve loses points yet keeps more than four, its ends stay, and every stored point lies
    // within 1.25 pixels of the drawn path.
    EXPECT_LT(drawn.size(), curve.size());
    EXPECT_GT(drawn.size(), 4u);
    EXPECT_EQ(drawn.front(), curve.front());
    EXPECT_EQ(drawn.back(), curve.back());
    for (Point p : curve)
        EXPECT_LE(distanceToPath(p, drawn), 1.25);
}

TEST(WireDrawPoints, ShortAndDegenerateWiresAreUnchanged) {
    EXPECT_TRUE(wireDrawPoints({}).empty());
    EXPECT_EQ(wireDrawPoints({{3, 4}}), (std::vector<Point>{{3, 4}}));
    EXPECT_EQ(wireDrawPoints({{3, 4}, {3, 4}}), (std::vector<Point>{{3, 4}, {3, 4}}));
    // a wire that runs out and back keeps its far end
    EXPECT_EQ(wireDrawPoints({{0, 0}, {50, 0}, {0, 0}}), (std::vector<Point>{{0, 0}, {50, 0}, {0, 0}}));
}

TEST(SelectedWireHandles, LargeEndsAndSpacedBendPoints) {
    std::vector<Point> wire;
    for (int x = 0; x <= 100; x += 5)
        wire.push_back({x, 0});
    const auto handles = selectedWireHandles(wire);
    // The 21 points, 0 to 100 in steps of 5, give two end handles and four bend handles spaced 20
    // pixels apart.
    ASSERT_EQ(handles.size(), 6u);
    EXPECT_EQ(handles.front().at, (Point{0, 0}));
    EXPECT_EQ(handles.back().at, (Point{100, 0}));
    EXPECT_EQ(handles.front().halfSize, kWireEndHandleHalf);
    EXPECT_EQ(handles.back().halfSize, kWireEndHandleHalf);
    for (std::size_t i = 1; i + 1 < handles.size(); ++i) {
        EXPECT_EQ(handles[i].halfSize, kWireBendHandleHalf);
        EXPECT_EQ(handles[i].at.x, static_cast<int>(20 * i)); // 20, 40, 60, 80: clear of the ends
    }
    // A single point still gets one handle, and an empty wire gets none.
    EXPECT_EQ(selectedWireHandles({{7, 7}}).size(), 1u);
    EXPECT_TRUE(selectedWireHandles({}).empty());
}
