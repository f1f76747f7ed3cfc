// The board stays within what a drawing may hold, so what it saves always opens again: new ids at the
// top of their range, pans, arrows and annotations dragged or drawn far out, parts on huge canvases.
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/edit/boardHitTests.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/documentLimits.h"
#include "model/globals.h"
#include "support/documentReopen.h"

#include <gtest/gtest.h>

namespace {

constexpr int kW = 621, kH = 502;

class BoardLimits : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override {
        EXPECT_EQ(boardProblems(), "");
        const std::string problem = reopenProblem(DocumentKind::Drawing, [] { clearBoardModel(); });
        EXPECT_TRUE(problem.empty()) << problem;
        resetTestBoard();
    }
    void click(GridPoint g) {
        const Point p = boardPixelOf(g);
        boardPress(p.x, p.y);
        boardRelease(p.x, p.y);
    }
    void drag(Point from, Point to) {
        boardPress(from.x, from.y);
        boardMove(to.x, to.y, kW, kH);
        boardRelease(to.x, to.y);
    }
};

} // namespace

TEST_F(BoardLimits, AtTheLargestWireIdASplitAndANewWireTakeTheLowestFreeIds) {
    // The review's drawing: a resistor and a wire from its ∧ to the left, opened with the highest id.
    putPart(Kind::Resistor, 2, 2);
    const int wire = putWire({{2, 3}, {0, 3}});
    g_boardWires.at(1).id = kMaxWireId;
    autoConnectComponent(1);
    g_boardMaxWireId = kMaxWireId;
    ASSERT_EQ(wire, 1);

    g_boardTool = Tool::of(ToolType::Wire);
    click({1, 3}); // splits the wire and starts a new one there
    click({1, 6});
    finishBoardWire();
    EXPECT_EQ(describeWires(), "99999999: 2,3 1,3\n2: 1,3 0,3\n1: 1,3 1,6\n");
    EXPECT_EQ(describeJunctions(), "2,3: s=99999999 e= t=电阻1∧\n1,3*: s=2,1 e=99999999 t=\n");
    EXPECT_EQ(g_boardMaxWireId, kMaxWireId);
}

TEST_F(BoardLimits, AtTheLargestWireIdATurnSplitsWiresIntoTheLowestFreeIds) {
    putPart(Kind::Resistor, 2, 2);
    putWire({{3, 0}, {3, 6}}); // down through the box's top, centre and bottom
    g_boardWires.at(1).id = kMaxWireId;
    g_boardMaxWireId = kMaxWireId;
    g_boardSelected = 1;
    boardTurnSelected(SymbolTurn::Cw); // its terminals now lie on the wire
    EXPECT_EQ(describeWires(), "99999999: 3,0 3,2\n2: 3,4 3,6\n");
    EXPECT_EQ(describeJunctions(), "3,2: s= e=99999999 t=电阻1∧\n3,4: s=2 e= t=电阻1∨\n");
}

TEST_F(BoardLimits, AtTheLargestNumberANewPartTakesTheLowestFreeNumber) {
    putPart(Kind::Resistor, 2, 2);
    putPart(Kind::ResistanceBox, 6, 2); // another counter: its numbers do not count
    g_boardComponents.at(1).id = "电阻" + std::to_string(kMaxIdNumber);
    g_boardComponents.at(2).id = "电阻箱1";
    putPart(Kind::Resistor, 10, 2);
    g_boardComponents.at(3).id = "电阻1";
    g_boardKindCounters[static_cast<std::size_t>(kindCounterSlot(Kind::Resistor))] = kMaxIdNumber;

    g_boardTool = Tool::place(Kind::Resistor);
    click({3, 8});
    click({7, 8});
    EXPECT_EQ(g_boardComponents.at(4).id, "电阻2");
    EXPECT_EQ(g_boardComponents.at(5).id, "电阻3");
}

TEST_F(BoardLimits, APanStopsWhereTheDrawingWouldLeaveTheLimits) {
    const int part = putPart(Kind::Lamp, kMaxGridCoordinate - 12, 4);
    putWire({{kMaxGridCoordinate - 12, 5}, {kMaxGridCoordinate - 16, 5}});
    autoConnectComponent(part);
    g_boardArrows.append(ArrowRecord{0, 0, 15, 3, 100, 40, 30, 0});
    g_boardAnnotations.append(AnnotationRecord{-kMaxPixelCoordinate + 50, 10, 50, 20, 21, 17, {}, 0, "注"});

    g_boardTool = Tool::select();
    drag({300, 470}, {300 + 50 * g_boardCellWidth, 470}); // fifty cells to the right: ten are left
    EXPECT_EQ(g_boardComponents.at(part).x, kMaxGridCoordinate - 2);
    EXPECT_EQ(describeWires(), "1: 2998,5 2994,5\n");
    EXPECT_EQ(g_boardArrows.at(1).tailX, 100 + 10 * g_boardCellWidth) << "everything moves alike";

    drag({300, 470}, {300 - 50 * g_boardCellWidth, 470}); // back: the annotation allows eleven
    EXPECT_EQ(g_boardAnnotations.at(1).x, -kMaxPixelCoordinate + 20);
    EXPECT_EQ(g_boardComponents.at(part).x, kMaxGridCoordinate - 13);
}

TEST_F(BoardLimits, ArrowsAndAnnotationsDrawnOrDraggedFarOutStayWithinTheLimits) {
    g_boardTool = Tool::of(ToolType::Arrow);
    // The pointer held beyond the canvas moves far away.
    boardPress(100, 100);
    boardMove(100 + 2 * kMaxPixelCoordinate, 100 - 2 * kMaxPixelCoordinate, kW, kH);
    ASSERT_EQ(g_boardArrows.count(), 1);
    const ArrowRecord& a = g_boardArrows.at(1);
    EXPECT_EQ(a.tailX + a.dx, kMaxPixelCoordinate);
    EXPECT_EQ(a.tailY + a.dy, -kMaxPixelCoordinate);

    g_boardTool = Tool::select();
    const int tail = a.tailX;
    drag({100, 100}, {100 + kMaxPixelCoordinate, 100});
    EXPECT_EQ(g_boardArrows.at(1).tailX, tail) << "its head holds it back";
    EXPECT_EQ(g_boardArrows.at(1).tailY, 100 - g_boardOriginY);

    g_boardAnnotations.append(AnnotationRecord{200, 300, 50, 20, 21, 17, {}, 0, "注"});
    const Point inside{g_boardOriginX + 210, g_boardOriginY + 310};
    drag(inside, {inside.x, inside.y + 3 * kMaxPixelCoordinate});
    EXPECT_EQ(g_boardAnnotations.at(1).y, kMaxPixelCoordinate);
}

TEST_F(BoardLimits, OnACanvasLargerThanTheLimitsTheGridStaysWithinThem) {
    updateBoardGrid(40 + 30 * (kMaxGridCoordinate + 100), kH);
    EXPECT_EQ(g_boardGridCols, kMaxGridCoordinate);
    g_boardTool = Tool::place(Kind::Resistor);
    const Point far = boardPixelOf({kMaxGridCoordinate, 5});
    boardPress(far.x, far.y);
    ASSERT_EQ(g_boardComponents.count(), 1);
    EXPECT_EQ(g_boardComponents.at(1).x, kMaxGridCoordinate - 2);
    const Point beyond = boardPixelOf({kMaxGridCoordinate + 1, 5});
    GridPoint snapped;
    EXPECT_FALSE(snapToGridPoint(beyond.x + 15, beyond.y, snapped)) << "no grid point beyond the limits";
    updateBoardGrid(kW, kH);
}
