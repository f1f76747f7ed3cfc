#include "board/model/boardGrid.h"
#include "board/model/boardState.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardGrid, CentresAnEvenNumberOfCellsOnTheCanvas) {
    struct Case {
        int width, height;
        BoardGrid grid;
    };
    const Case cases[] = {
        {621, 502, {14, 18, 40, 41}}, // the window's design size: 19 and 15 cells made even
        {621, 460, {14, 18, 40, 20}}, // 14 cells fill the height exactly: the origin sits on the margin
        {100, 100, {2, 2, 20, 20}},   // 2 cells, 60 px of 60 usable
        {131, 129, {2, 2, 35, 34}},   // 3 cells across made even, the 31 px left over split
        {10, 10, {0, 0, 20, 20}},     // smaller than the margins: an empty grid, never negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(boardGridFor(c.width, c.height), c.grid);
    }
}

TEST(BoardGrid, UpdateWritesTheGlobalsThatGridPixelsAndPanUse) {
    resetBoardView();
    updateBoardGrid(621, 502);
    EXPECT_EQ(g_boardGridCols, 18);
    EXPECT_EQ(g_boardGridRows, 14);
    EXPECT_EQ(boardPixelOf({2, 3}), (Point{40 + 60, 41 + 90}));
    g_boardPanX = -7;
    g_boardPanY = 12;
    EXPECT_EQ(boardPixelOf({2, 3}), (Point{40 + 60 - 7, 41 + 90 + 12}));
    resetBoardGestures();
    EXPECT_EQ(g_boardPanX, 0);
}

TEST(BoardGrid, SymbolBoxPoints) {
    const SymbolBox box{4, 7};
    EXPECT_EQ(box.centre(), (GridPoint{5, 8}));
    EXPECT_EQ(box.at(Side::Left), (GridPoint{4, 8}));
    EXPECT_EQ(box.at(Side::Right), (GridPoint{6, 8}));
    EXPECT_EQ(box.at(Side::Top), (GridPoint{5, 7}));
    EXPECT_EQ(box.at(Side::Bottom), (GridPoint{5, 9}));
}

} // namespace
