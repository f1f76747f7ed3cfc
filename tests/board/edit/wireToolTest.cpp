/*
 * Exercises the wire tool through clicks on grid points. A click on a terminal starts a wire, and
 * later clicks add points held to an axis. A click on another terminal, a right press or a loss of
 * focus finishes the wire. The fixture's click converts a grid point to pixels and checks the
 * board after every press, so a fault shows at the click that made it.
 */
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class WireTool : public ::testing::Test {
  protected:
    void SetUp() override {
        resetTestBoard();
        g_boardTool = Tool::of(ToolType::Wire);
    }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
    BoardEffects click(GridPoint g) {
        const Point p = boardPixelOf(g);
        BoardEffects fx = boardPress(p.x, p.y);
        EXPECT_EQ(boardProblems(), "") << "after a click at " << g.col << "," << g.row;
        return fx;
    }
    // Only call this while at least one point is in progress, as back() needs one.
    GridPoint lastPoint() const { return toGridPoint(g_boardWireInProgress.points.back()); }
};

TEST_F(WireTool, EverySegmentRunsAlongAnAxis) {
    struct Case {
        GridPoint clicked, added;
    };
    // From the last point (2, 2), the larger of the two moves wins and the other is dropped. (6,
    // 3) keeps row 2, (3, 6) keeps column 2, the tie at (5, 5) goes across, and (2, 9) already
    // lies on the axis.
    const Case cases[] = {{{6, 3}, {6, 2}}, {{3, 6}, {2, 6}}, {{5, 5}, {5, 2}}, {{2, 9}, {2, 9}}};
    for (const Case& c : cases) {
        SetUp();
        putPart(Kind::Resistor, 2, 0); // left terminal at (2, 1)
        click({2, 1});
        click({2, 2});
        click(c.clicked);
        ASSERT_EQ(g_boardDrawingWire, 1);
        EXPECT_EQ(lastPoint(), c.added) << c.clicked.col << "," << c.clicked.row;
    }
}

TEST_F(WireTool, AWireRunsFromTerminalToTerminalThroughItsTurningPoints) {
    putPart(Kind::Resistor, 2, 1); // 电阻1: (2, 2) and (4, 2)
    putPart(Kind::Lamp, 8, 5);     // 电灯1: (8, 6) and (10, 6)
    click({4, 2});
    EXPECT_EQ(g_boardDrawingWire, 1);
    click({8, 2});
    click({8, 3}); // a turning point in empty grid
    click({8, 3}); // the same point again does nothing
    click({8, 6});
    EXPECT_EQ(g_boardDrawingWire, 0);
    // The click on the lamp's terminal finished the wire, and the repeated (8, 3) added no second
    // point.
    EXPECT_EQ(describeWires(), "1: 4,2 8,2 8,3 8,6\n");
    EXPECT_EQ(describeJunctions(), "4,2: s=1 e= t=电阻1∨\n8,6: s= e=1 t=电灯1∧\n");
    // A second wire from the lamp's terminal ends on the middle of the first, splitting it.
    click({8, 6});
    EXPECT_EQ(describeJunctions(), "4,2: s=1 e= t=电阻1∨\n8,6*: s=2 e=1 t=电灯1∧\n");
    click({6, 6});
    click({6, 2});
    // (6, 2) lies on wire 1's first segment, so wire 1 is cut there. Wire 1 keeps 4,2 to 6,2, the
    // rest becomes wire 3, and wire 2 ends at the new junction with both.
    EXPECT_EQ(describeWires(), "1: 4,2 6,2\n3: 6,2 8,2 8,3 8,6\n2: 8,6 6,6 6,2\n");
    EXPECT_EQ(describeJunctions(), "4,2: s=1 e= t=电阻1∨\n8,6*: s=2 e=3 t=电灯1∧\n6,2*: s=3 e=1,2 t=\n");
}

TEST_F(WireTool, IdleClicksOnEmptyGridStartNothingButSetTheLastPoint) {
    putPart(Kind::Resistor, 2, 1);
    // With a part on the board, an idle click on empty grid redraws and records the grid point,
    // but only a terminal starts a wire.
    EXPECT_TRUE(click({7, 7}).redraw);
    EXPECT_EQ(g_boardDrawingWire, 0);
    EXPECT_EQ(g_boardLastGridPoint, (GridPoint{7, 7}));
    click({2, 2}); // the next click on a terminal starts there, wherever the last point was
    EXPECT_EQ(g_boardDrawingWire, 1);
    EXPECT_EQ(g_boardWireInProgress.points.size(), 1u);
}

TEST_F(WireTool, AClickOnAPartsBodySelectsItWhenIdleAndTurnsWhenDrawing) {
    putPart(Kind::Lamp, 2, 1);
    putPart(Kind::Resistor, 6, 1); // centre (7, 2), not a terminal
    // (7, 2) is the resistor's body centre. When idle, a click there selects part 2 and switches
    // to the select tool. While drawing, the same point is simply added to the wire and the tool
    // stays.
    const BoardEffects idle = click({7, 2});
    EXPECT_TRUE(idle.selectTool);
    EXPECT_EQ(idle.showPanelFor, 2);
    EXPECT_EQ(g_boardSelected, 2);
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));

    g_boardTool = Tool::of(ToolType::Wire);
    click({4, 2});
    click({7, 2});
    EXPECT_EQ(lastPoint(), (GridPoint{7, 2}));
    EXPECT_EQ(g_boardDrawingWire, 1);
    EXPECT_TRUE(g_boardTool.is(ToolType::Wire));
}

TEST_F(WireTool, NothingHappensOnAnEmptyBoard) {
    BoardEffects onlyThePage;
    onlyThePage.page = kBoardComponentPage;
    // With no parts, the press returns only the page and leaves the last point unset, unlike the
    // idle click beside a part.
    EXPECT_EQ(click({3, 3}), onlyThePage);
    EXPECT_EQ(g_boardLastGridPoint, (GridPoint{}));
}

TEST_F(WireTool, EndingByRightPressOrLostFocusKeepsOnlyWiresOfTwoPoints) {
    putPart(Kind::Resistor, 2, 1);
    click({4, 2});
    // A right press on a wire of one point drops it, leaves no junction behind and keeps the wire
    // tool.
    EXPECT_TRUE(boardRightPress().redraw);
    EXPECT_EQ(describeWires(), "");
    EXPECT_EQ(describeJunctions(), "");
    EXPECT_TRUE(g_boardTool.is(ToolType::Wire));

    click({4, 2});
    click({4, 7});
    EXPECT_TRUE(boardLostFocus().redraw);
    // The kept wire is numbered 2, after the dropped one, and loss of focus keeps it because it
    // has two points.
    EXPECT_EQ(describeWires(), "2: 4,2 4,7\n");
    EXPECT_EQ(describeJunctions(), "4,2: s=2 e= t=电阻1∨\n");
    // With no wire in progress, a right press gives up the wire tool.
    EXPECT_TRUE(boardRightPress().selectTool);
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));
    EXPECT_EQ(boardRightPress(), BoardEffects{});
}

TEST_F(WireTool, FinishingWithNoWireInProgressChangesNothing) {
    putPart(Kind::Resistor, 2, 1);
    click({4, 2});
    click({4, 7});
    boardRightPress();
    const std::string junctions = describeJunctions();
    // Returns empty effects and leaves junctions and wires as they were.
    EXPECT_EQ(finishBoardWire(), BoardEffects{}); // as before a save
    EXPECT_EQ(describeJunctions(), junctions);
    EXPECT_EQ(describeWires(), "1: 4,2 4,7\n");
}

TEST_F(WireTool, AStaleDrawingFlagNeverStoresAOnePointWire) {
    putPart(Kind::Resistor, 2, 1);
    g_boardDrawingWire = 1; // left behind with no points
    click({4, 2});
    EXPECT_EQ(describeWires(), "");
    // The stale flag with no points acts as idle. The terminal click starts a fresh wire of one
    // point and stores nothing.
    EXPECT_EQ(g_boardWireInProgress.points.size(), 1u);
    click({4, 5});
    boardRightPress();
    EXPECT_EQ(describeWires(), "1: 4,2 4,5\n");
}

TEST_F(WireTool, TheRubberBandFollowsTheAxisRuleInPixels) {
    putPart(Kind::Resistor, 2, 1);
    g_boardColour = 255;
    click({4, 2}); // pixel (160, 101)
    const BoardEffects fx = boardMove(200, 130, 621, 502);
    ASSERT_TRUE(fx.wireRubberBand);
    EXPECT_TRUE(fx.redraw);
    EXPECT_EQ(fx.wireRubberBand->from, (Point{160, 101}));
    // From the terminal at (160, 101), the pointer moved 40 across and 29 down, so the band keeps
    // the row. The later move of 49 straight down keeps the column. The band follows a wire in
    // progress even under the select tool with g_boardPressActive set, and no panning starts.
    EXPECT_EQ(fx.wireRubberBand->to, (Point{200, 101}));
    EXPECT_EQ(fx.wireRubberBand->colour, 255);
    g_boardTool = Tool::select(); // the band goes on whatever the tool, and nothing is dragged
    g_boardPressActive = 1;
    EXPECT_EQ(boardMove(160, 150, 621, 502).wireRubberBand->to, (Point{160, 150}));
    EXPECT_EQ(g_boardPanning, 0);
}

} // namespace
