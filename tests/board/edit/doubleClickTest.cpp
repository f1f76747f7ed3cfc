/*
 * Tests boardDoubleClick on the parts that react to it. A switch toggles, a double-throw switch
 * follows the half clicked, and a rheostat wired at one end swaps to a drawing without the other
 * end. Other parts and empty places only return the component page, the delete tool asks to clear
 * the drawing, and renaming needs a selection. TearDown checks the junction rules after every
 * test.
 */
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class BoardDoubleClick : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
    // Double-click at an offset from the centre of part `index`'s box.
    BoardEffects doubleClick(int index, int dx, int dy) {
        const ComponentRecord& c = g_boardComponents.at(index);
        // The box's centre is the grid point one column and one row in from its top-left corner.
        const Point centre = boardPixelOf({c.x + 1, c.y + 1});
        return boardDoubleClick(centre.x + dx, centre.y + dy);
    }
    int code(int index) const { return g_boardComponents.at(index).pictureNumber; }
    int state(int index) const { return g_boardComponents.at(index).state1; }
};

TEST_F(BoardDoubleClick, ASwitchOpensAndCloses) {
    const int s = putPart(Kind::Switch, 4, 4, 6);
    g_boardComponents.at(s).state1 = 1;
    // The switch starts at code 6 with state 1. A double-click anywhere on it gives code 5 and
    // state 0, a redraw and its panel, and a second double-click restores 6 and 1.
    const BoardEffects fx = doubleClick(s, 5, 5);
    EXPECT_EQ(code(s), 5);
    EXPECT_EQ(state(s), 0);
    EXPECT_TRUE(fx.redraw);
    EXPECT_EQ(fx.showPanelFor, s);
    doubleClick(s, -5, -5);
    EXPECT_EQ((std::array{code(s), state(s)}), (std::array{6, 1}));
}

TEST_F(BoardDoubleClick, ADoubleThrowSwitchFollowsTheHalfClicked) {
    const int s = putPart(Kind::DoubleThrow, 4, 4); // 9: pole at top, blade in the middle
    struct Step {
        int dx;
        int code, state;
    };
    // The exact centre line counts as the left half.
    const Step steps[] = {{-5, 10, 1}, {0, 9, 0}, {1, 11, 3}, {20, 9, 0}, {20, 11, 3}, {-1, 10, 1}};
    for (const Step& step : steps) {
        doubleClick(s, step.dx, 0);
        EXPECT_EQ((std::array{code(s), state(s)}), (std::array{step.code, step.state})) << step.dx;
    }
    const int v = putPart(Kind::DoubleThrow, 10, 4, 15); // pole at left, throws up and down
    // Turned, the halves become upper and lower. dy 0 counts as upper and gives 16, while dy 1 is
    // lower and gives 17 with state 3.
    doubleClick(v, 20, 0);                               // the horizontal centre line is the upper half
    EXPECT_EQ(code(v), 16);
    doubleClick(v, 0, 1);
    EXPECT_EQ((std::array{code(v), state(v)}), (std::array{17, 3}));
}

TEST_F(BoardDoubleClick, ARheostatWiredAtOneEndIsDrawnWithoutTheOther) {
    const int r = putPart(Kind::Rheostat, 4, 4); // 29: 左∧ left, 右∨ right, 右∧ top
    putWire({{0, 5}, {4, 5}});
    autoConnectComponent(r);
    // Only the wire's end at (4, 5) is joined, so end 2 is the one left unwired. The double-click
    // then gives code 51, and the junction stays.
    ASSERT_EQ(unconnectedRheostatEnd(r), 2);
    doubleClick(r, 0, 0);
    EXPECT_EQ(code(r), 51);
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=变阻器1左∧\n"); // the junctions stay
    putWire({{6, 5}, {9, 5}});                                    // now something lies at the left-out end
    // putWire joined nothing, yet after this double-click a junction at (6, 5) names the part's
    // terminal and the code is back to 29.
    doubleClick(r, 0, 0);
    EXPECT_EQ(code(r), 29);
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=变阻器1左∧\n6,5: s=2 e= t=变阻器1右∨\n");
    // Wired at both ends, or at neither, it keeps its full drawing.
    EXPECT_EQ(unconnectedRheostatEnd(r), 0);
    // Wired at both ends there is nothing to change and no redraw. A rheostat wired at neither end
    // behaves the same and is still selected.
    EXPECT_FALSE(doubleClick(r, 0, 0).redraw);
    const int loose = putPart(Kind::Rheostat, 10, 8, 32);
    EXPECT_FALSE(doubleClick(loose, 0, 0).redraw);
    EXPECT_EQ(g_boardSelected, loose);
    EXPECT_EQ(code(loose), 32);
}

TEST_F(BoardDoubleClick, OnlyTheRightEndWiredGivesTheHigherCode) {
    const int r = putPart(Kind::Rheostat, 4, 4, 31); // 右∧ left, 左∧ top, 右∨ bottom
    putWire({{5, 6}, {5, 10}});
    autoConnectComponent(r);
    EXPECT_EQ(unconnectedRheostatEnd(r), 1);
    doubleClick(r, 0, 0);
    // Leaving end 1 unwired gives 56, where leaving end 2 unwired gave 51.
    EXPECT_EQ(code(r), 56);
}

TEST_F(BoardDoubleClick, OtherPartsAndEmptyPlacesChangeNothing) {
    const int lamp = putPart(Kind::Lamp, 4, 4);
    BoardEffects onlyThePage;
    onlyThePage.page = kBoardComponentPage;
    // The result equals an effects value that carries only the component page and sets nothing
    // else.
    EXPECT_EQ(doubleClick(lamp, 0, 0), onlyThePage);
    EXPECT_EQ(boardDoubleClick(400, 400), onlyThePage);
    g_boardTool = Tool::place(Kind::Lamp);
    EXPECT_EQ(boardDoubleClick(400, 400), onlyThePage);
}

TEST_F(BoardDoubleClick, TheDeleteToolClearsTheDrawingButKeepsTouchingTerminalsJoined) {
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    autoConnectComponent(putPart(Kind::Resistor, 6, 4));
    g_boardTool = Tool::of(ToolType::Wire);
    for (GridPoint g : {GridPoint{6, 5}, GridPoint{6, 9}, GridPoint{4, 9}}) {
        const Point p = boardPixelOf(g);
        boardPress(p.x, p.y);
    }
    ASSERT_EQ(g_boardDrawingWire, 1);
    g_boardAnnotations.append(AnnotationRecord{});
    g_boardArrows.append(ArrowRecord{});
    const int maxId = g_boardMaxWireId;

    g_boardTool = Tool::of(ToolType::Delete);
    boardPress(500, 400); // the first click finds nothing
    // The delete tool's first press hit nothing, so the double-click asks to confirm clearing the
    // drawing and redraws nothing yet.
    const BoardEffects fx = boardDoubleClick(500, 400);
    EXPECT_TRUE(fx.confirmClearDrawing);
    EXPECT_FALSE(fx.redraw);
    // Clearing removes the wires, the wire being drawn, the annotations and the arrows. It keeps
    // the parts and the junction of their touching terminals, and leaves g_boardMaxWireId where it
    // was.
    EXPECT_TRUE(clearBoardDrawing().redraw);
    EXPECT_EQ(g_boardDrawingWire, 0);
    EXPECT_TRUE(g_boardWireInProgress.points.empty());
    EXPECT_EQ(describeWires(), "");
    EXPECT_EQ(g_boardAnnotations.count() + g_boardArrows.count(), 0);
    EXPECT_EQ(describeJunctions(), "6,5: s= e= t=电阻1∨,电阻2∧\n");
    EXPECT_EQ(g_boardComponents.count(), 2);
    EXPECT_EQ(g_boardMaxWireId, maxId);
}

TEST_F(BoardDoubleClick, TheDeleteToolAsksNothingWhenItsFirstClickDeleted) {
    putWire({{2, 2}, {2, 8}});
    g_boardTool = Tool::of(ToolType::Delete);
    const Point p = boardPixelOf({2, 5});
    boardPress(p.x, p.y);
    EXPECT_EQ(g_boardWires.count(), 0);
    // The press already deleted a wire, so the double-click that follows asks nothing.
    EXPECT_FALSE(boardDoubleClick(p.x, p.y).confirmClearDrawing);
}

TEST_F(BoardDoubleClick, RenamingNeedsASelectedPart) {
    g_paramOperation.clear();
    // With nothing selected, the dialog stays closed and g_paramOperation stays empty; with a part
    // selected, it is set.
    EXPECT_FALSE(boardNameEditPress().openNameDialog);
    EXPECT_EQ(g_paramOperation, "");
    g_boardSelected = putPart(Kind::Lamp, 4, 4);
    EXPECT_TRUE(boardNameEditPress().openNameDialog);
    EXPECT_EQ(g_paramOperation, "修改手绘元件名称");
}

} // namespace
