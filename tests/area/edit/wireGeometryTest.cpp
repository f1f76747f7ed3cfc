#include "area/edit/wireGeometry.h"
#include "model/documentLimits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
double gap(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

TEST(SimplifyPolyline, KeepsTheEndsExactlyAndSamplesAboutEveryFivePixels) {
    std::vector<Point> hand;
    for (int x = 0; x <= 200; x += 2)
        hand.push_back({x, (x / 2) % 3}); // a jittery stroke
    hand.push_back({203, 7});
    std::vector<Point> result;
    simplifyPolyline(hand, result);
    ASSERT_GE(result.size(), 30u);
    EXPECT_EQ(result.front(), hand.front());
    EXPECT_EQ(result.back(), hand.back());
    for (std::size_t i = 1; i < result.size(); ++i) {
        EXPECT_LE(gap(result[i - 1], result[i]), 8.0) << i;
        EXPECT_FALSE(result[i - 1] == result[i]);
        EXPECT_LE(std::abs(result[i].y), 12) << "the curve stays near the stroke";
    }
}

TEST(SimplifyPolyline, ShortAndDegenerateInputs) {
    std::vector<Point> result{{9, 9}};
    simplifyPolyline({}, result);
    EXPECT_TRUE(result.empty());
    simplifyPolyline({{5, 5}}, result);
    EXPECT_EQ(result, (std::vector<Point>{{5, 5}}));
    simplifyPolyline({{5, 5}, {5, 5}}, result);
    EXPECT_EQ(result, (std::vector<Point>{{5, 5}}));
    simplifyPolyline({{0, 0}, {3, 0}}, result);
    EXPECT_EQ(result, (std::vector<Point>{{0, 0}, {3, 0}}));
}

TEST(StretchPolyline, MovesTheGrabbedEndAndThePointsBetweenInProportion) {
    const std::vector<Point> line{{0, 0}, {50, 0}, {100, 0}};
    EXPECT_EQ(stretchPolyline(line, false, 20, -40), (std::vector<Point>{{0, 0}, {60, -20}, {120, -40}}));
    EXPECT_EQ(stretchPolyline(line, true, 20, -40), (std::vector<Point>{{20, -40}, {60, -20}, {100, 0}}));
    EXPECT_EQ(offsetPolyline(line, 1, 2), (std::vector<Point>{{1, 2}, {51, 2}, {101, 2}}));
    // A wire whose points all coincide moves only its dragged end.
    EXPECT_EQ(stretchPolyline({{5, 5}, {5, 5}}, true, 10, 0), (std::vector<Point>{{15, 5}, {5, 5}}));
}

namespace {
// The largest turn, in degrees, between two consecutive pieces of a polyline.
double sharpestTurn(const std::vector<Point>& p) {
    double worst = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const double a = std::atan2(p[i].y - p[i - 1].y, p[i].x - p[i - 1].x);
        const double b = std::atan2(p[i + 1].y - p[i].y, p[i + 1].x - p[i].x);
        double turn = std::abs(b - a) * 180.0 / 3.14159265358979;
        if (turn > 180) turn = 360 - turn;
        worst = std::max(worst, turn);
    }
    return worst;
}
double distanceToPolyline(Point q, const std::vector<Point>& p) {
    double best = 1e9;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y, l2 = dx * dx + dy * dy;
        double t = l2 == 0 ? 0 : ((q.x - p[i - 1].x) * dx + (q.y - p[i - 1].y) * dy) / l2;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p[i - 1].x + t * dx - q.x, p[i - 1].y + t * dy - q.y));
    }
    return best;
}
} // namespace

// A wire's points lie every few pixels: a dragged bend point takes its neighbours along in a
// smooth curve instead of growing a spike, and the wire far from it and its ends stay put.
TEST(BendPolyline, BendsSmoothlyThroughTheMovedPoint) {
    std::vector<Point> wire;
    simplifyPolyline({{0, 0}, {800, 0}}, wire);
    const std::size_t grabbed = wire.size() / 2; // about (400, 0)
    const Point to{wire[grabbed].x, 80};
    const auto bent = bendPolyline(wire, grabbed, to);
    EXPECT_EQ(bent.front(), wire.front());
    EXPECT_EQ(bent.back(), wire.back());
    EXPECT_NE(std::find(bent.begin(), bent.end(), to), bent.end());
    EXPECT_LT(sharpestTurn(bent), 45.0);
    int far = 0;
    for (const Point p : wire) {
        if (std::abs(p.x - to.x) <= 220) continue;
        ++far;
        EXPECT_LE(distanceToPolyline(p, bent), 1.5) << p.x;
    }
    EXPECT_GT(far, 40);

    // Ends are moved alone; a point out of range changes nothing.
    EXPECT_EQ(bendPolyline(wire, 0, {5, 5}).front(), (Point{5, 5}));
    EXPECT_EQ(bendPolyline(wire, wire.size(), {5, 5}), wire);
}

TEST(WireGeometry, MovedPointsStayWithinWhatADocumentMayHold) {
    // A wire dragged along by its part again and again would wander past the limits.
    const std::vector<Point> far = {{100, 99'000}, {100, 99'900}, {300, 50'000}};
    const auto stretched = stretchPolyline(far, true, 0, 30'000);
    EXPECT_EQ(stretched,
              (std::vector<Point>{{100, kMaxPixelCoordinate}, {100, kMaxPixelCoordinate}, {300, 50'000}}));
    EXPECT_EQ(offsetPolyline(far, -200'000, 2'000),
              (std::vector<Point>{{-kMaxPixelCoordinate, kMaxPixelCoordinate},
                                  {-kMaxPixelCoordinate, kMaxPixelCoordinate},
                                  {-kMaxPixelCoordinate, 52'000}}));
    std::vector<Point> line;
    for (int y = 99'000; y <= 99'990; y += 5)
        line.push_back({500, y});
    for (Point p : bendPolyline(line, line.size() / 2, {520, 99'999}))
        EXPECT_LE(p.y, kMaxPixelCoordinate);
}
