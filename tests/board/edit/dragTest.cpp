/*
 * Tests pointer gestures on the board with the select, arrow and place tools. They cover dragging
 * parts, arrows and annotations, panning the whole drawing, drawing arrows, and gestures whose
 * release never arrives. Each gesture is a press, moves and a release on a 621 x 502 canvas, and
 * all state lives in the board's globals. Tests check boxes, the wire and junction text, and drag
 * flags back at zero afterwards, with boardProblems run both mid-move and in TearDown.
 */
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "board/model/junctions.h"
#include "model/documentChanges.h"
#include "model/globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kW = 621, kH = 502;

class BoardDrag : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
    // A press, one move to (x, y) and the release there, with the current tool.
    BoardEffects gesture(Point from, Point to) {
        boardPress(from.x, from.y);
        boardMove(to.x, to.y, kW, kH);
        // Checking between the move and the release catches a board left inconsistent in the
        // middle of a drag.
        EXPECT_EQ(boardProblems(), "") << "while moving";
        return boardRelease(to.x, to.y);
    }
    GridPoint boxOf(int index) const {
        return {g_boardComponents.at(index).x, g_boardComponents.at(index).y};
    }
};

TEST_F(BoardDrag, ADroppedPartReplacesThePartUnderThePointer) {
    const int supply = putPart(Kind::PowerSupply, 8, 4);
    const int lamp = putPart(Kind::Lamp, 2, 4);
    autoConnectComponent(supply);
    autoConnectComponent(lamp);
    putPart(Kind::Resistor, 10, 4); // touches the supply's right terminal
    autoConnectComponent(3);
    EXPECT_EQ(describeJunctions(), "10,5: s= e= t=电源1∨,电阻1∧\n");

    const BoardEffects fx = gesture(boardPixelOf({3, 5}), boardPixelOf({9, 5}));
    EXPECT_TRUE(fx.redraw);
    EXPECT_EQ(g_boardComponents.count(), 2);
    // Dropping the lamp on the supply's centre removes the supply. The supply's counter, slot 0,
    // falls back to 0, and the lamp becomes index 1 with the supply's box at (8, 4) and its
    // junction with the resistor.
    EXPECT_EQ(g_boardKindCounters[0], 0); // a new supply may be placed
    EXPECT_EQ(g_boardSelected, 1);
    EXPECT_EQ(g_boardComponents.at(1).id, "电灯1");
    EXPECT_EQ(boxOf(1), (GridPoint{8, 4}));
    EXPECT_EQ(describeJunctions(), "10,5: s= e= t=电灯1∨,电阻1∧\n");
    // After the release, no part is grabbed any more.
    EXPECT_EQ(g_boardGrabbedComponent, 0);
}

TEST_F(BoardDrag, ADropOutOfReachKeepsTheCellAndReconnectsThere) {
    putWire({{0, 5}, {12, 5}});
    autoConnectComponent(putPart(Kind::Resistor, 4, 4));
    const std::string before = describeJunctions();
    boardPress(boardPixelOf({5, 5}).x, boardPixelOf({5, 5}).y);
    boardMove(300, 200, kW, kH);
    EXPECT_EQ(g_boardComponentDragged, 1);
    // The first move detaches the part, so every junction goes. g_boardDragX is then the box's
    // left pixel, the grid origin plus 4 cells of 30, moved by the pointer's travel from the
    // centre.
    EXPECT_EQ(describeJunctions(), ""); // disconnected on the first move
    EXPECT_EQ(g_boardDragX, g_boardOriginX + 120 + 300 - boardPixelOf({5, 5}).x);
    // No box fits at x 610, so the part returns to (4, 4) and its junctions are rebuilt exactly as
    // before.
    boardRelease(610, 200); // beyond the last column's reach
    EXPECT_EQ(boxOf(1), (GridPoint{4, 4}));
    EXPECT_EQ(describeJunctions(), before);
}

TEST_F(BoardDrag, ADropNearTheEdgeKeepsTheBoxOnTheGrid) {
    putPart(Kind::Lamp, 4, 4);
    gesture(boardPixelOf({5, 5}), boardPixelOf({18, 0}));
    // Centring the box on (18, 0) would start it at (17, -1), so it is held on the grid at (16,
    // 0).
    EXPECT_EQ(boxOf(1), (GridPoint{16, 0}));
}

TEST_F(BoardDrag, AOneEndRheostatGetsItsFullDrawingBackOnTheFirstMove) {
    putPart(Kind::Rheostat, 4, 4, 56);
    boardPress(boardPixelOf({5, 5}).x, boardPixelOf({5, 5}).y);
    boardMove(200, 300, kW, kH);
    // The drawing without an end, 56, goes back to the full drawing, 31, as soon as the part
    // moves.
    EXPECT_EQ(g_boardComponents.at(1).pictureNumber, 31);
    boardRelease(200, 300);
}

TEST_F(BoardDrag, PanningMovesEverythingByRoundedCells) {
    struct Case {
        int dx, cells;
    };
    // Cells are 30 pixels, and the pan rounds half away from zero: 14 gives 0, 15 and 44 give 1,
    // 45 gives 2, and -44 and -45 give -1 and -2.
    const Case cases[] = {{14, 0}, {15, 1}, {44, 1}, {45, 2}, {-45, -2}, {-44, -1}};
    for (const Case& c : cases) {
        // SetUp runs again, so every case starts from an empty board with the counters reset.
        SetUp();
        putWire({{2, 2}, {2, 6}});
        putPart(Kind::Lamp, 6, 6);
        addToJunctionAtPoint(GridPoint{2, 2}, 1, 0, 0, 0, "x", "y"); // position only
        g_boardAnnotations.append(AnnotationRecord{});
        g_boardArrows.append(ArrowRecord{});
        // A select-tool press on empty canvas starts a pan. g_boardPanX follows the pointer in
        // pixels and is cleared at the release, when everything shifts by whole cells.
        boardPress(300, 300); // empty canvas
        boardMove(300 + c.dx, 310, kW, kH);
        EXPECT_EQ(g_boardPanning, 1);
        EXPECT_EQ(g_boardPanX, c.dx);
        EXPECT_EQ(boardRelease(300 + c.dx, 310).redraw, true);
        EXPECT_EQ(g_boardPanX, 0);
        EXPECT_EQ(g_boardPanning, 0);
        SCOPED_TRACE(c.dx);
        EXPECT_EQ(boxOf(1), (GridPoint{6 + c.cells, 6}));
        EXPECT_EQ(describeWires(),
                  "1: " + std::to_string(2 + c.cells) + ",2 " + std::to_string(2 + c.cells) + ",6\n");
        EXPECT_EQ(g_boardJunctions.at(1).point, (GridPoint{2 + c.cells, 2}));
        EXPECT_EQ(g_boardAnnotations.at(1).x, 30 * c.cells);
        EXPECT_EQ(g_boardArrows.at(1).tailX, 30 * c.cells);
        // The hand-made junction is cleared so it neither carries into the next case nor reaches
        // TearDown's check.
        g_boardJunctions.clear();
    }
}

TEST_F(BoardDrag, AnArrowNeedsTwoPixelsAndIsDrawnAgainWhenStored) {
    g_boardTool = Tool::of(ToolType::Arrow);
    g_boardColour = 0x123456;
    // A move of (1, 1) stores no arrow, while (2, 0) does.
    EXPECT_FALSE(gesture({200, 200}, {201, 201}).redraw);
    EXPECT_EQ(g_boardArrows.count(), 0);
    EXPECT_TRUE(gesture({200, 200}, {202, 200}).redraw);
    ASSERT_EQ(g_boardArrows.count(), 1);
    const ArrowRecord& a = g_boardArrows.at(1);
    EXPECT_EQ((std::array{a.tailX, a.tailY, a.dx, a.dy, a.colour, a.blade, a.shaft}),
              (std::array{160, 159, 2, 0, 0x123456, 15, 3}));
    // The release clears the press position.
    EXPECT_EQ(g_boardPressX, 0);
}

TEST_F(BoardDrag, AnArrowReachingTheEdgeZoneIsStoredThere) {
    g_boardTool = Tool::of(ToolType::Arrow);
    boardPress(300, 300);
    EXPECT_TRUE(boardMove(300, 200, kW, kH).redraw);
    EXPECT_EQ(g_boardArrows.count(), 0);
    // y 14 lies in the edge zone, so the arrow is stored at once with dy 14 - 300 = -286 and the
    // gesture ends. The later move and release return no effects and store nothing more.
    EXPECT_TRUE(boardMove(300, 14, kW, kH).redraw);
    ASSERT_EQ(g_boardArrows.count(), 1);
    EXPECT_EQ(g_boardArrows.at(1).dy, 14 - 300);
    EXPECT_EQ(boardMove(300, 5, kW, kH), BoardEffects{});
    EXPECT_EQ(boardRelease(300, 5), BoardEffects{});
    EXPECT_EQ(g_boardArrows.count(), 1);
    boardPress(300, 300);
    // 621 - 610 = 11 pixels from the right edge is also inside the zone.
    boardMove(610, 300, kW, kH); // 11 pixels from the right edge
    EXPECT_EQ(g_boardArrows.count(), 2);
}

TEST_F(BoardDrag, ArrowsAndAnnotationsAreDraggedByTheirGrabPoint) {
    g_boardArrows.append({0, 0, 15, 3, 100, 100, 40, 0});
    AnnotationRecord note;
    note.x = 300;
    note.y = 300;
    note.width = 60;
    note.height = 20;
    g_boardAnnotations.append(note);
    // With the origin (40, 41) taken off, (145, 143) lies on the arrow whose tail is at (100,
    // 100), and a move of (20, 10) takes the tail to (120, 110). Likewise (350, 350) is inside the
    // 60 x 20 note at (300, 300), and a move of (-10, +10) takes it to (290, 310).
    gesture({145, 143}, {165, 153});
    EXPECT_EQ((std::array{g_boardArrows.at(1).tailX, g_boardArrows.at(1).tailY}), (std::array{120, 110}));
    gesture({350, 350}, {340, 360});
    EXPECT_EQ((std::array{g_boardAnnotations.at(1).x, g_boardAnnotations.at(1).y}), (std::array{290, 310}));
    // After each release, no drag or grab flag is left set.
    EXPECT_EQ(g_boardArrowDragged + g_boardAnnotationDragged + g_boardGrabbedArrow + g_boardGrabbedAnnotation,
              0);
}

TEST_F(BoardDrag, APressWhileAPartIsStillDraggedDropsItWhereThePointerWasFirst) {
    // Three resistors in a row, joined at (4,3) and (6,3); the release of the first drag is lost.
    g_boardTool = Tool::place(Kind::Resistor);
    // Placing at columns 3, 5 and 7 of row 3 centres each box there. The boxes start at (2, 2),
    // (4, 2) and (6, 2), and neighbours touch at (4, 3) and (6, 3).
    for (int col : {3, 5, 7})
        boardPress(boardPixelOf({col, 3}).x, boardPixelOf({col, 3}).y);
    g_boardTool = Tool::select();
    // (130, 131) is the pixel of grid point (3, 3), the first resistor's centre.
    boardPress(130, 131); // 电阻1
    boardMove(140, 200, kW, kH);
    // A second press while the first drag is still held drops the first resistor where the pointer
    // last was and grabs the second.
    const BoardEffects fx = boardPress(190, 131); // 电阻2, no release before it
    EXPECT_TRUE(fx.redraw);
    EXPECT_EQ(boardProblems(), "") << "after the second press";
    // (140, 200) lies nearest grid point (3, 5) in 30-pixel cells from the origin (40, 41), and
    // centring the box there gives (2, 4).
    EXPECT_EQ(boxOf(1), (GridPoint{2, 4})) << "dropped at the cell under (140, 200)";
    EXPECT_EQ(g_boardGrabbedComponent, 2);
    EXPECT_EQ(g_boardComponentDragged + g_boardDragDetached, 0);
    boardRelease(400, 300);
    EXPECT_EQ(boxOf(2), (GridPoint{4, 2})) << "a press without a move drags nothing";
    // The first resistor moved away, so only the junction at (6, 3) is left.
    EXPECT_EQ(describeJunctions(), "6,3: s= e= t=电阻2∨,电阻3∧\n");
}

TEST_F(BoardDrag, EveryGestureStillHeldEndsBeforeTheNextPressOrTurn) {
    struct Case {
        const char* name;
        ToolType tool;
        Point from, to;
        std::function<bool()> done; // what the lost release would have done
    };
    const Point part = boardPixelOf({4, 5});
    // In every case the release is lost, and `done` checks what that release would have done. The
    // pan of 60 pixels is two cells, so the lamp goes from column 3 to 5. The dragged lamp's box
    // ends at column 8, away from the wire, so no junction remains.
    const Case cases[] = {
        {"arrow drawn", ToolType::Arrow, {300, 300}, {340, 320}, [] { return g_boardArrows.count() == 2; }},
        {"arrow dragged",
         ToolType::Select,
         {145, 143},
         {165, 153},
         [] { return g_boardArrows.at(1).tailX == 120; }},
        {"pan", ToolType::Select, {400, 400}, {460, 400}, [] { return g_boardComponents.at(1).x == 5; }},
        {"part dragged", ToolType::Select, part, boardPixelOf({9, 9}),
         [] { return g_boardComponents.at(1).x == 8 && g_boardJunctions.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int turnInstead = 0; turnInstead < 2; ++turnInstead) {
            resetTestBoard();
            g_boardArrows.append({0, 0, 15, 3, 100, 100, 40, 0});
            putWire({{2, 5}, {3, 5}}); // ends on the lamp's left terminal
            autoConnectComponent(putPart(Kind::Lamp, 3, 4));
            g_boardSelected = 1;
            g_boardTool = Tool::of(c.tool);
            boardPress(c.from.x, c.from.y);
            boardMove(c.to.x, c.to.y, kW, kH);
            // The gesture is ended either by turning the selected lamp or by a press far from
            // everything, and both must finish it first.
            if (turnInstead)
                boardTurnSelected(SymbolTurn::FlipHorizontal);
            else
                boardPress(20, 480); // far from everything
            EXPECT_TRUE(c.done());
            EXPECT_EQ(g_boardDrawingArrow + g_boardArrowDragged + g_boardAnnotationDragged +
                          g_boardComponentDragged + g_boardDragDetached + g_boardPanning,
                      0);
            EXPECT_EQ(boardProblems(), "");
            boardRelease(20, 480);
        }
    }
}

TEST_F(BoardDrag, APartDraggedBackToItsCellLeavesTheDrawingUnmodified) {
    // A lamp wired on both sides, touching a resistor on a third, built by mouse.
    g_boardTool = Tool::place(Kind::Lamp);
    boardPress(boardPixelOf({5, 5}).x, boardPixelOf({5, 5}).y);
    g_boardTool = Tool::place(Kind::Resistor);
    boardPress(boardPixelOf({7, 5}).x, boardPixelOf({7, 5}).y);
    g_boardTool = Tool::of(ToolType::Wire);
    // The first wire runs from the lamp's left terminal round below to (8, 5). The second starts
    // again at (4, 5) and runs left and down, and the right press ends it.
    for (GridPoint g : {GridPoint{4, 5}, GridPoint{4, 8}, GridPoint{8, 8}, GridPoint{8, 5}})
        boardPress(boardPixelOf(g).x, boardPixelOf(g).y);
    for (GridPoint g : {GridPoint{4, 5}, GridPoint{2, 5}, GridPoint{2, 9}})
        boardPress(boardPixelOf(g).x, boardPixelOf(g).y);
    boardRightPress();
    ASSERT_EQ(g_boardJunctions.count(), 3);
    // From here on the drawing counts as unmodified, and each case must leave it so.
    markDocumentUnmodified(DocumentKind::Drawing);
    g_boardTool = Tool::select();

    const Point lamp = boardPixelOf({5, 5});
    struct Case {
        const char* name;
        std::vector<Point> path; // press at the first point, move through the rest, release at the last
    };
    const Case cases[] = {
        {"dropped on its own cell", {lamp, {lamp.x + 6, lamp.y + 4}}},
        {"dragged away and back", {lamp, {lamp.x + 200, lamp.y + 90}, lamp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boardPress(c.path.front().x, c.path.front().y);
        // Every point of the path is sent as a move, the press point first.
        for (Point p : c.path)
            boardMove(p.x, p.y, kW, kH);
        boardRelease(c.path.back().x, c.path.back().y);
        EXPECT_EQ(boxOf(1), (GridPoint{4, 4}));
        // Dropped on its own cell, or taken away and brought back in one gesture, the lamp ends
        // where it was and the drawing stays unmodified.
        EXPECT_FALSE(isDocumentModified(DocumentKind::Drawing));
    }
    // Away in one gesture and back in another: the junctions are rebuilt twice.
    gesture(lamp, boardPixelOf({12, 2}));
    EXPECT_TRUE(isDocumentModified(DocumentKind::Drawing)) << "moved away is a change";
    gesture(boardPixelOf({12, 2}), lamp);
    // The second gesture brings the content back to what was marked, and the drawing reads as
    // unmodified again.
    EXPECT_FALSE(isDocumentModified(DocumentKind::Drawing)) << "and back is none";
}

TEST_F(BoardDrag, AReleaseWithoutAMoveChangesNothing) {
    putPart(Kind::Lamp, 4, 4);
    const Point p = boardPixelOf({5, 5});
    // A press on the part shows its panel. The release without a move returns no effects and
    // leaves the box at (4, 4).
    EXPECT_EQ(boardPress(p.x, p.y).showPanelFor, 1);
    EXPECT_EQ(boardRelease(p.x, p.y), BoardEffects{});
    EXPECT_EQ(boxOf(1), (GridPoint{4, 4}));
}

} // namespace
