/*
 * Checks the board's pixel hit tests on a board reset with its origin at (40, 41) and 30 pixels
 * per grid step. It tests which part, arrow or annotation a pixel lands on, and which grid point
 * the pixel snaps to. Each test fills the global lists directly and reads back one-based indices,
 * with 0 meaning a miss.
 */
#include "board/boardFixture.h"

#include "board/edit/boardHitTests.h"
#include "model/globals.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class BoardHitTests : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); } // origin (40, 41)
};

TEST_F(BoardHitTests, APartIsHitInsideItsBoxLessATwoPixelRim) {
    putPart(Kind::Resistor, 4, 4); // box from (160, 161) to (220, 221)
    putPart(Kind::Lamp, 4, 4);
    // A hit needs left + 2 ≤ x < right − 2, and the same rule down. That gives 162 to 217 across
    // and 163 to 218 down, so x 161, x 218 and y 219 fall on the rim. Where both parts cover the
    // point, the resistor, listed first, is the one found. A third argument of 1 yields the lamp
    // instead.
    EXPECT_EQ(componentAtPoint(162, 163), 1);
    EXPECT_EQ(componentAtPoint(217, 218), 1);
    EXPECT_EQ(componentAtPoint(161, 190), 0);
    EXPECT_EQ(componentAtPoint(218, 190), 0);
    EXPECT_EQ(componentAtPoint(190, 219), 0);
    EXPECT_EQ(componentAtPoint(190, 190, 1), 2);
    EXPECT_EQ(componentIndexById(g_boardComponents, "电灯1"), 2);
    EXPECT_EQ(componentIndexById(g_boardComponents, "电灯2"), 0);
}

TEST_F(BoardHitTests, SnappingReachesFifteenPixelsColumnsClosedRowsOpenBelow) {
    struct Case {
        int x, y;
        std::optional<GridPoint> snapped;
    };
    // Column 0 sits at x 40 and takes 25 to 55, both ends included. Row 0 sits at y 41 and takes
    // 26 to 55, since 56 already belongs to row 1. At the far corner, column 18 at x 580 stops at
    // 595, and row 14 at y 461 stops at 475.
    const Case cases[] = {
        {25, 26, GridPoint{0, 0}},     {24, 41, std::nullopt},    {40, 25, std::nullopt},
        {55, 55, GridPoint{0, 0}},     {56, 56, GridPoint{1, 1}}, // x 55 is still column 0; y 56 is row 1
        {595, 475, GridPoint{18, 14}}, {596, 461, std::nullopt},  {580, 476, std::nullopt},
    };
    for (const Case& c : cases) {
        // Seeded with a value no snap produces, so a miss can be seen to leave p untouched.
        GridPoint p{-9, -9};
        EXPECT_EQ(snapToGridPoint(c.x, c.y, p), c.snapped.has_value()) << c.x << "," << c.y;
        EXPECT_EQ(p, c.snapped.value_or(GridPoint{-9, -9})) << c.x << "," << c.y;
    }
}

// (108, 106) is exactly 10 from the tail, as 8² + 6² = 100, and (130, 100) is exactly 10 from the
// head at (120, 100). So a reach of exactly 10 counts as a hit, while 131 is one pixel too far.
TEST_F(BoardHitTests, ShortArrowsAreTestedAtTheirEndsOnlyLongerOnesBetweenToo) {
    // Tails at pixel (100, 100) and (100, 300); one 20 pixels long, one 24.
    g_boardArrows.append({0, 0, 15, 3, 60, 59, 20, 0});
    g_boardArrows.append({0, 0, 15, 3, 60, 259, 24, 0});
    EXPECT_EQ(boardArrowAtPoint(110, 104), 0); // beside the middle of the short one
    EXPECT_EQ(boardArrowAtPoint(112, 304), 2); // beside the middle of the longer one
    EXPECT_EQ(boardArrowAtPoint(108, 106), 1); // within 10 of the tail
    EXPECT_EQ(boardArrowAtPoint(130, 100), 1); // within 10 of the head
    EXPECT_EQ(boardArrowAtPoint(131, 100), 0);
}

TEST_F(BoardHitTests, AnnotationsAreHitStrictlyInsideTheLatestFirst) {
    AnnotationRecord a;
    a.x = 100; // pixel 140
    a.y = 100; // pixel 141
    a.width = 50;
    a.height = 20;
    g_boardAnnotations.append(a);
    a.x = 120;
    g_boardAnnotations.append(a);
    // The two boxes overlap from pixel 160 to 190 across. A point on any edge misses, such as x
    // 140 on the left or y 161 on the bottom.
    EXPECT_EQ(boardAnnotationAtPoint(140, 150), 0);
    EXPECT_EQ(boardAnnotationAtPoint(141, 142), 1);
    EXPECT_EQ(boardAnnotationAtPoint(170, 150), 2);
    EXPECT_EQ(boardAnnotationAtPoint(170, 161), 0);
}

} // namespace
