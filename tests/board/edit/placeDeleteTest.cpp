/*
 * Drives placing and deleting through board presses on a freshly reset board. It checks the
 * BoardEffects each press returns, as well as the global lists, kind counters, selection and
 * junctions the press leaves. The fixture's place and erase helpers set the global tool before
 * pressing, because a press acts by whatever tool is current. TearDown then requires boardProblems
 * to report nothing for every test.
 */
#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class PlaceAndDelete : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
    // The grid point goes through boardPixelOf so the press lands on it exactly; the tool is set
    // first because boardPress reads the global tool.
    BoardEffects place(Kind kind, GridPoint g) {
        g_boardTool = Tool::place(kind);
        const Point p = boardPixelOf(g);
        return boardPress(p.x, p.y);
    }
    BoardEffects erase(Point p) {
        g_boardTool = Tool::of(ToolType::Delete);
        return boardPress(p.x, p.y);
    }
    GridPoint boxOf(int index) const {
        return {g_boardComponents.at(index).x, g_boardComponents.at(index).y};
    }
};

TEST_F(PlaceAndDelete, APartIsCentredOnTheClickedPointAndConnected) {
    putWire({{0, 5}, {10, 5}});
    const BoardEffects fx = place(Kind::Resistor, {5, 5});
    EXPECT_TRUE(fx.redraw);
    EXPECT_EQ(fx.showPanelFor, 1);
    EXPECT_EQ(fx.page, kBoardComponentPage);
    EXPECT_EQ(g_boardSelected, 1);
    EXPECT_EQ(boxOf(1), (GridPoint{4, 4}));
    const ComponentRecord& r = g_boardComponents.at(1);
    EXPECT_EQ(r.id, "电阻1");
    EXPECT_EQ(r.pictureNumber, 25);
    // Placing over wire 1 cuts it at both terminals. Wire 1 now ends at the left terminal (4, 5),
    // and the piece starting at the right terminal (6, 5) carries id 3.
    EXPECT_EQ(describeJunctions(), "4,5: s= e=1 t=电阻1∧\n6,5: s=3 e= t=电阻1∨\n");
    EXPECT_TRUE(g_boardTool.places(Kind::Resistor)); // the tool stays for the next part
}

TEST_F(PlaceAndDelete, TheBoxStaysOnTheGridSoEveryTerminalCanBeReached) {
    struct Case {
        GridPoint clicked, box;
    };
    // The box corner is the clicked point less one, held to columns 0 to 16 and rows 0 to 12. So
    // (0, 0) stays (0, 0), (18, 7) gives (16, 6) and (9, 14) gives (8, 12).
    const Case cases[] = {{{0, 0}, {0, 0}}, {{18, 7}, {16, 6}}, {{9, 14}, {8, 12}}, {{18, 14}, {16, 12}}};
    for (const Case& c : cases) {
        // Resets the board so that each case's part is again index 1.
        SetUp();
        place(Kind::Lamp, c.clicked);
        EXPECT_EQ(boxOf(1), c.box) << c.clicked.col << "," << c.clicked.row;
    }
}

TEST_F(PlaceAndDelete, OnlyOnePowerSupply) {
    place(Kind::PowerSupply, {3, 3});
    const BoardEffects fx = place(Kind::PowerSupply, {9, 9});
    EXPECT_EQ(fx.message, kOnePowerSupplyOnly);
    EXPECT_TRUE(fx.selectTool);
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));
    EXPECT_EQ(g_boardComponents.count(), 1);
    // Deleting it lets a new one be placed; deleting any other part leaves the counters.
    place(Kind::Lamp, {9, 3});
    erase(boardPixelOf({9, 3}));
    // Deleting the lamp leaves its counter, index 2, at 1. Removing the power supply drops index 0
    // to zero, which allows a new supply and gives it the first id again.
    EXPECT_EQ(g_boardKindCounters[2], 1);
    erase(boardPixelOf({3, 3}));
    EXPECT_EQ(g_boardKindCounters[0], 0);
    EXPECT_EQ(place(Kind::PowerSupply, {9, 9}).message, "");
    EXPECT_EQ(g_boardComponents.at(1).id, "电源1");
}

TEST_F(PlaceAndDelete, APressOnAPartSelectsItInsteadOfPlacing) {
    place(Kind::Lamp, {5, 5});
    g_boardSelected = 0;
    g_boardTool = Tool::place(Kind::Bell);
    const Point inside = boardPixelOf({5, 5});
    // The press is 12 pixels off the lamp's centre, still inside its box. So the bell tool selects
    // the lamp and asks for the select tool instead of adding a part.
    const BoardEffects fx = boardPress(inside.x + 12, inside.y - 12);
    EXPECT_EQ(g_boardComponents.count(), 1);
    EXPECT_EQ(fx.showPanelFor, 1);
    EXPECT_TRUE(fx.selectTool);
}

TEST_F(PlaceAndDelete, TheDeleteToolTakesOneThingPerPressArrowFirst) {
    place(Kind::Resistor, {5, 5});
    putWire({{2, 2}, {12, 2}});
    const Point onWire = boardPixelOf({6, 2});
    ArrowRecord arrow;
    arrow.tailX = onWire.x - g_boardOriginX;
    arrow.tailY = onWire.y - g_boardOriginY;
    arrow.dx = 40;
    g_boardArrows.append(arrow);
    AnnotationRecord note;
    note.x = arrow.tailX - 5;
    note.y = arrow.tailY - 5;
    note.width = note.height = 20;
    g_boardAnnotations.append(note);

    // The note covers the arrow's tail and the wire, yet each press removes only one thing: the
    // arrow first, then the note, then the wire. g_boardDeleteHit is 1 after a removal and 0 after
    // a press that finds nothing, and that empty press asks for no redraw. The resistor's box
    // spans rows 4 to 6, away from the pressed point.
    EXPECT_TRUE(erase(onWire).redraw);
    EXPECT_EQ(g_boardArrows.count(), 0);
    EXPECT_EQ(g_boardAnnotations.count(), 1);
    EXPECT_EQ(g_boardDeleteHit, 1);
    erase(onWire);
    EXPECT_EQ(g_boardAnnotations.count(), 0);
    EXPECT_EQ(g_boardWires.count(), 1);
    erase(onWire);
    EXPECT_EQ(g_boardWires.count(), 0);
    erase(onWire);
    EXPECT_EQ(g_boardDeleteHit, 0);
    EXPECT_FALSE(erase(onWire).redraw);
    EXPECT_EQ(g_boardComponents.count(), 1);
}

TEST_F(PlaceAndDelete, DeletingAWireKeepsWhatElseMeetsAtItsEnds) {
    place(Kind::Resistor, {5, 5});
    place(Kind::Resistor, {7, 5}); // touching: (6, 5)
    g_boardTool = Tool::of(ToolType::Wire);
    for (GridPoint g : {GridPoint{6, 5}, GridPoint{6, 9}, GridPoint{4, 9}, GridPoint{4, 5}}) {
        const Point p = boardPixelOf(g);
        boardPress(p.x, p.y);
    }
    EXPECT_EQ(describeJunctions(), "6,5*: s=1 e= t=电阻1∨,电阻2∧\n4,5: s= e=1 t=电阻1∧\n");
    // Erasing at (5, 9), in the wire's middle, removes the whole wire. The point (4, 5), where
    // only the wire ended, disappears, while (6, 5) stays because the two terminals still meet
    // there.
    erase(boardPixelOf({5, 9}));
    EXPECT_EQ(describeJunctions(), "6,5: s= e= t=电阻1∨,电阻2∧\n");
}

TEST_F(PlaceAndDelete, TheSelectionFollowsItsPartWhenAnotherGoes) {
    place(Kind::Lamp, {3, 3});
    place(Kind::Bell, {9, 3});
    ASSERT_EQ(g_boardSelected, 2);
    const BoardEffects first = erase(boardPixelOf({3, 3}));
    // Removing a part listed before the selection shifts the selected index from 2 down to 1 and
    // keeps the panel. Removing the selected part itself clears both the selection and the panel.
    EXPECT_EQ(g_boardSelected, 1);
    EXPECT_FALSE(first.clearPanel);
    const BoardEffects second = erase(boardPixelOf({9, 3}));
    EXPECT_EQ(g_boardSelected, 0);
    EXPECT_TRUE(second.clearPanel);
}

TEST_F(PlaceAndDelete, TheBrushRecoloursArrowsAnnotationsAndWiresButNotParts) {
    place(Kind::Lamp, {5, 5});
    putWire({{2, 2}, {12, 2}});
    g_boardColour = 0xFF00;
    g_boardTool = Tool::of(ToolType::Paint);
    const Point wire = boardPixelOf({7, 2}), part = boardPixelOf({5, 5});
    // A press on a part changes nothing, so it asks for no redraw.
    EXPECT_FALSE(boardPress(part.x, part.y).redraw);
    EXPECT_TRUE(boardPress(wire.x, wire.y).redraw);
    EXPECT_EQ(g_boardWires.at(1).colour, 0xFF00);
}

TEST_F(PlaceAndDelete, TheAnnotationAndArrowToolsOpenTheirGestures) {
    g_boardTool = Tool::of(ToolType::Annotation);
    const BoardEffects note = boardPress(100, 120);
    EXPECT_EQ(note.page, kBoardAnnotationPage);
    EXPECT_EQ(note.openAnnotationAt, (Point{100, 120}));
    g_boardTool = Tool::of(ToolType::Arrow);
    EXPECT_EQ(boardPress(100, 120).page, kBoardArrowPage);
    // The arrow tool's press only starts a gesture, leaving g_boardPressActive set for the moves
    // and release that follow.
    EXPECT_EQ(g_boardPressActive, 1);
}

} // namespace
