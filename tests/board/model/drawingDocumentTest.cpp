#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boardState.h"
#include "board/model/connectivity.h"
#include "model/documentCommands.h"
#include "model/documentModel.h"
#include "model/globals.h"
#include "support/fakeServices.h"
#include "support/tempDir.h"

#include <gtest/gtest.h>

namespace {

class DrawingDocument : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
    void TearDown() override { EXPECT_EQ(boardProblems(), ""); }
    void click(GridPoint g) {
        const Point p = boardPixelOf(g);
        boardPress(p.x, p.y);
    }
    // Two touching resistors and a wire from the left one round to the right one.
    void drawCircuit() {
        g_boardTool = Tool::place(Kind::Resistor);
        click({5, 5});
        click({7, 5});
        g_boardTool = Tool::of(ToolType::Wire);
        for (GridPoint g : {GridPoint{4, 5}, GridPoint{4, 9}, GridPoint{8, 9}, GridPoint{8, 5}})
            click(g);
    }
    FakeServices fake;
    TempDir dir;
};

TEST_F(DrawingDocument, NewWiresTakeIdsAboveEveryWireOfTheOpenedDrawing) {
    drawCircuit();
    Document d = documentFromModel(DocumentKind::Drawing);
    // A junction naming wire 7, which no wire has, as an older program's file may hold: reading
    // drops it, so it holds no id back.
    d.junctions.at(1).wiresEnding.push_back(7);
    installDocument(d);
    EXPECT_EQ(g_boardMaxWireId, 1);
    EXPECT_EQ(describeJunctions(),
              "6,5: s= e= t=电阻1∨,电阻2∧\n4,5: s=1 e= t=电阻1∧\n8,5: s= e=1 t=电阻2∨\n");

    g_boardTool = Tool::of(ToolType::Wire);
    click({4, 5});
    click({4, 2});
    click({8, 2});
    click({8, 5});
    EXPECT_EQ(describeWires(), "1: 4,5 4,9 8,9 8,5\n2: 4,5 4,2 8,2 8,5\n");
    g_boardTool = Tool::of(ToolType::Delete);
    const Point onNew = boardPixelOf({6, 2});
    boardPress(onNew.x, onNew.y);
    EXPECT_EQ(describeJunctions(),
              "6,5: s= e= t=电阻1∨,电阻2∧\n4,5: s=1 e= t=电阻1∧\n8,5: s= e=1 t=电阻2∨\n");
}

TEST_F(DrawingDocument, ADrawingSavedWhileAWireIsDrawnOpensWithoutThatWire) {
    drawCircuit();
    click({6, 5}); // a wire starts at the touching terminals and is not finished
    ASSERT_EQ(g_boardDrawingWire, 1);
    const std::string path = dir.file("画.aip");
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Drawing, path)) << fake.messages.lastText();

    clearBoardModel();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Drawing, path)) << fake.messages.lastText();
    EXPECT_EQ(describeJunctions(),
              "6,5: s= e= t=电阻1∨,电阻2∧\n4,5: s=1 e= t=电阻1∧\n8,5: s= e=1 t=电阻2∨\n");
    EXPECT_EQ(g_boardMaxWireId, 1);
}

TEST_F(DrawingDocument, AFileNamingAMissingWireIsReadAndRepaired) {
    drawCircuit();
    Document d = documentFromModel(DocumentKind::Drawing);
    ASSERT_EQ(d.junctions.at(2).point, (GridPoint{4, 5}));
    d.junctions.at(2).wiresStarting = {2}; // its wire missing: one entry left, the junction goes
    d.junctions.at(1).wiresStarting = {9}; // beside the two terminals, which stay
    d.junctions.at(1).dot = 1;
    installDocument(d);
    const std::string path = dir.file("old.aip");
    // Written as read, the bad ids included, then opened.
    g_boardJunctions = d.junctions;
    g_boardWires.clear();
    g_boardWires.append(d.wires.at(1));
    ASSERT_TRUE(saveDocumentPath(DocumentKind::Drawing, path));
    clearBoardModel();
    ASSERT_TRUE(openDocumentPath(DocumentKind::Drawing, path)) << fake.messages.lastText();
    EXPECT_TRUE(fake.messages.shown.empty());
    EXPECT_EQ(describeJunctions(), "6,5: s= e= t=电阻1∨,电阻2∧\n8,5: s= e=1 t=电阻2∨\n");
}

} // namespace
