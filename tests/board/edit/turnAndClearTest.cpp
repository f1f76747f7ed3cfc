/*
 * Checks turning the selected symbol and clearing the board. A turn rewrites the part's picture
 * code and state, drops its old junctions and joins it again only where wires reach its new
 * terminal points. clearBoardModel empties every list, counter and gesture flag but keeps the tool
 * and colour. Parts are added with putPart and joined by calling autoConnectComponent directly, so
 * each test sets up exactly the wiring it checks.
 */
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class TurnAndClear : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
};

TEST_F(TurnAndClear, AWiredDoubleThrowSwitchIsJoinedAgainAtItsNewTerminalPointsOnly) {
    putWire({{0, 5}, {4, 5}});
    putWire({{6, 5}, {10, 5}});
    putWire({{5, 0}, {5, 4}});
    const int s = putPart(Kind::DoubleThrow, 4, 4, 10); // thrown left; 左∧ left, 右∨ right, 右∧ top
    g_boardComponents.at(s).state1 = 1;
    autoConnectComponent(s);
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=双掷开关1左∧\n6,5: s=2 e= t=双掷开关1右∨\n"
                                   "5,4: s= e=3 t=双掷开关1右∧\n");
    g_boardSelected = s;
    g_boardTool = Tool::of(ToolType::Wire);
    // The turn drops the switch's three junctions and joins it again only where a wire end lies on
    // a new terminal point. (4, 5) and (5, 4) are reached, but (6, 5) is no longer a terminal, and
    // no wire is moved or split. The turn also swaps the wire tool for the select tool.
    const BoardEffects fx = boardTurnSelected(SymbolTurn::Ccw);
    EXPECT_TRUE(fx.redraw);
    EXPECT_TRUE(fx.selectTool);
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));
    // 17: pole at left, thrown down; 左∧ top, 右∨ bottom. The wire at the right stays loose.
    EXPECT_EQ((std::array{g_boardComponents.at(s).pictureNumber, g_boardComponents.at(s).state1}),
              (std::array{17, 3}));
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=双掷开关1右∧\n5,4: s= e=3 t=双掷开关1左∧\n");
    EXPECT_EQ(describeWires(), "1: 0,5 4,5\n2: 6,5 10,5\n3: 5,0 5,4\n");
}

TEST_F(TurnAndClear, EveryTurnSetsTheStateTheNewCodeImplies) {
    const int r = putPart(Kind::Rheostat, 4, 4, 51);
    g_boardComponents.at(r).state1 = 50;
    g_boardSelected = r;
    boardTurnSelected(SymbolTurn::FlipVertical);
    // The flip writes the state together with the code, so 50 becomes 0 instead of carrying over.
    EXPECT_EQ((std::array{g_boardComponents.at(r).pictureNumber, g_boardComponents.at(r).state1}),
              (std::array{53, 0}));
}

TEST_F(TurnAndClear, WithNothingSelectedATurnOnlyChoosesTheSelectTool) {
    putPart(Kind::Lamp, 4, 4);
    g_boardTool = Tool::place(Kind::Lamp);
    BoardEffects selectOnly;
    selectOnly.selectTool = true;
    // g_boardSelected is 0 after the reset, so the effects equal an object with only selectTool
    // set. The lamp keeps the code putPart gave it.
    EXPECT_EQ(boardTurnSelected(SymbolTurn::Cw), selectOnly);
    EXPECT_EQ(g_boardComponents.at(1).pictureNumber, 21);
}

TEST_F(TurnAndClear, ACodeOutsideTheTablesIsNeitherTurnedNorToggled) {
    for (int code : {-3, 59, 99}) {
        SetUp();
        g_boardSelected = putPart(Kind::Switch, 4, 4, code);
        autoConnectComponent(g_boardSelected);
        boardTurnSelected(SymbolTurn::Cw);
        EXPECT_EQ(g_boardComponents.at(1).pictureNumber, code);
        // The double-click lands 150 pixels past the origin, the centre of the box at (4, 4). With
        // an unknown code, the part has no terminal name on any of its four sides.
        boardDoubleClick(g_boardOriginX + 150, g_boardOriginY + 150);
        EXPECT_EQ(g_boardComponents.at(1).pictureNumber, code);
        EXPECT_EQ(terminalNames(1).bySide, (std::array<std::string, 4>{}));
    }
}

TEST_F(TurnAndClear, ClearingEmptiesTheBoardAndEveryGestureButKeepsTheTool) {
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    autoConnectComponent(putPart(Kind::Resistor, 6, 4));
    putWire({{1, 1}, {1, 3}});
    g_boardAnnotations.append(AnnotationRecord{});
    g_boardArrows.append(ArrowRecord{});
    g_boardSelected = 2;
    g_boardTool = Tool::of(ToolType::Wire);
    g_boardColour = 255;
    g_boardDrawingWire = g_boardPressActive = g_boardComponentDragged = g_boardPanning = g_boardDragDetached =
        1;
    g_boardDrawingArrow = g_boardArrowDragged = g_boardAnnotationDragged = g_boardGrabbedArrow = 1;
    g_boardPanX = 20;
    g_boardLastGridPoint = {3, 3};
    g_boardWireInProgress.points = {{3, 3}};

    // Every list, kind counter, wire id, selection and gesture flag is reset, along with the pan
    // and the last grid point. The tool and the brush colour set before the call remain.
    const BoardEffects fx = clearBoardModel();
    EXPECT_TRUE(fx.redraw);
    EXPECT_TRUE(fx.clearPanel);
    EXPECT_EQ(fx.page, kBoardComponentPage);
    EXPECT_EQ(g_boardComponents.count() + g_boardWires.count() + g_boardJunctions.count() +
                  g_boardAnnotations.count() + g_boardArrows.count(),
              0);
    EXPECT_EQ(g_boardKindCounters, (std::array<int, 15>{}));
    EXPECT_EQ(g_boardMaxWireId + g_boardSelected, 0);
    EXPECT_EQ(g_boardDrawingWire + g_boardPressActive + g_boardComponentDragged + g_boardPanning +
                  g_boardDragDetached + g_boardDrawingArrow + g_boardArrowDragged + g_boardAnnotationDragged +
                  g_boardGrabbedArrow + g_boardPanX,
              0);
    EXPECT_EQ(g_boardLastGridPoint, GridPoint{});
    EXPECT_TRUE(g_boardWireInProgress.points.empty());
    EXPECT_TRUE(g_boardTool.is(ToolType::Wire));
    EXPECT_EQ(g_boardColour, 255);
}

} // namespace
