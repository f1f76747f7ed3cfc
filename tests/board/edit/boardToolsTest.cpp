/*
 * Tests three board edits: picking a colour and what that does to the current tool, the paging of
 * the part box for a given canvas height, and storing an annotation edit as a record measured from
 * the grid origin.
 */
#include "board/edit/boardTools.h"
#include "board/edit/boardAnnotations.h"
#include "board/edit/boardBoxLayout.h"

#include "board/boardFixture.h"
#include "board/model/boardState.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class BoardToolsAndBox : public ::testing::Test {
  protected:
    void SetUp() override { resetTestBoard(); }
};

TEST_F(BoardToolsAndBox, AColourBarTurnsEveryToolButTheDrawingOnesIntoTheBrush) {
    const Tool brushed[] = {Tool::select(), Tool::of(ToolType::Delete), Tool::place(Kind::Lamp),
                            Tool::of(ToolType::Paint)};
    for (Tool t : brushed) {
        g_boardTool = t;
        // For these tools, picking a colour returns true and switches to the paint brush.
        EXPECT_TRUE(pickBoardColour(0x0000FF));
        EXPECT_EQ(g_boardTool, Tool::of(ToolType::Paint));
    }
    for (ToolType t : {ToolType::Wire, ToolType::Annotation, ToolType::Arrow}) {
        g_boardTool = Tool::of(t);
        // The drawing tools keep their tool and return false, yet the picked colour is still
        // stored.
        EXPECT_FALSE(pickBoardColour(0x00FF00));
        EXPECT_EQ(g_boardTool, Tool::of(t));
        EXPECT_EQ(g_boardColour, 0x00FF00);
    }
}

TEST_F(BoardToolsAndBox, TheBoxPagesWhenNotEveryEntryFits) {
    struct Case {
        int canvasHeight;
        bool pagedDown;
        BoardBoxLayout box;
    };
    // Each layout reads buttons, background height, pager shown, paged down, scroll. The heights
    // fit 36 + 24 per button: 14 buttons give 372, 15 give 396 and 1 gives 60. Paged down, the
    // scroll is the entries left out: 15 - 14 = 1 and 15 - 1 = 14. When every entry fits, paging
    // down is ignored.
    const Case cases[] = {
        {502, false, {14, 372, true, false, 0}},
        {502, true, {14, 372, true, true, 1}},
        {160 + 24 * 15, true, {15, 396, false, false, 0}}, // every entry fits: no paging
        {900, false, {15, 396, false, false, 0}},
        {100, true, {1, 60, true, true, 14}}, // the first button always stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvasHeight);
        const BoardBoxLayout box = boardBoxLayout(c.canvasHeight, c.pagedDown);
        EXPECT_EQ((std::array{box.buttons, box.backgroundHeight, box.scroll}),
                  (std::array{c.box.buttons, c.box.backgroundHeight, c.box.scroll}));
        EXPECT_EQ((std::array{box.pagerShown, box.pagedDown}),
                  (std::array{c.box.pagerShown, c.box.pagedDown}));
    }
}

TEST_F(BoardToolsAndBox, AnAnnotationIsStoredFromTheGridOriginAndABlankOneNotAtAll) {
    AnnotationEdit edit;
    edit.left = g_boardOriginX + 100;
    edit.top = g_boardOriginY + 40;
    edit.width = 60;
    edit.height = 2 * 15 + 8;
    edit.caretX = edit.caretY = 2;
    edit.padWidth = 21;
    edit.lineHeight = 15;
    edit.colour = 0xFF;
    edit.text = "  ";
    // Text of spaces only stores nothing and returns false.
    EXPECT_FALSE(storeBoardAnnotation(edit));
    EXPECT_TRUE(g_boardAnnotations.empty());
    edit.text = "R1 \r\n电阻";
    EXPECT_TRUE(storeBoardAnnotation(edit));
    ASSERT_EQ(g_boardAnnotations.count(), 1);
    const AnnotationRecord& a = g_boardAnnotations.at(1);
    // x and y are the edit's offset from the grid origin plus the caret: 100 + 2 = 102 and 40 + 2
    // = 42. The width drops the pad and adds the caret, 60 - 21 + 2 = 41. The height is two lines
    // of 15, which is 30, not the edit's 38.
    EXPECT_EQ((std::array{a.x, a.y, a.width, a.height, a.padWidth, a.lineHeight, a.colour}),
              (std::array{102, 42, 60 - 21 + 2, 30, 21, 15, 0xFF}));
    EXPECT_EQ(a.text, "R1 \r\n电阻");
}

} // namespace
