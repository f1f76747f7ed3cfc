#include "area/edit/wireGeometry.h"

#include <gtest/gtest.h>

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
