#include "board/boardFixture.h"

#include "board/edit/boardCommands.h"
#include "board/model/boardState.h"
#include "model/globals.h"
#include "support/fullBoard.h"

#include <gtest/gtest.h>

namespace {

// The benchmarks' board is a sound one, and commands on it keep it sound.
TEST(FullBoard, HoldsWhatItPromisesAndStaysSoundUnderEditing) {
    buildFullBoard();
    EXPECT_EQ(boardProblems(), "");
    EXPECT_EQ(g_boardComponents.count(), 30);
    EXPECT_GE(g_boardWires.count(), 80);
    EXPECT_EQ(g_boardAnnotations.count(), 10);
    EXPECT_EQ(g_boardArrows.count(), 5);
    EXPECT_GT(g_boardJunctions.count(), 30);

    const BoardSnapshot snapshot = saveBoard();
    // Drag every part onto its right-hand neighbour's place and back, rotate it, delete by clicks.
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        const ComponentRecord& c = g_boardComponents.at(i);
        const int x = g_boardOriginX + 30 * c.x + 30, y = g_boardOriginY + 30 * c.y + 30;
        boardPress(x, y);
        boardMove(x + 45, y + 3, kFullBoardCanvasWidth, kFullBoardCanvasHeight);
        boardRelease(x + 45, y + 3);
        ASSERT_EQ(boardProblems(), "") << "after dropping part " << i;
        boardTurnSelected(SymbolTurn::Cw);
        ASSERT_EQ(boardProblems(), "") << "after turning part " << i;
    }
    restoreBoard(snapshot);
    g_boardTool = Tool::of(ToolType::Delete);
    for (int y = 30; y < 480; y += 23)
        for (int x = 30; x < 600; x += 29) {
            boardPress(x, y);
            ASSERT_EQ(boardProblems(), "") << "after deleting at " << x << "," << y;
        }
}

} // namespace
