// A drawing with unsaved changes is never lost without asking: a new drawing, opening one,
// closing the board and closing the program ask "当前手绘图已修改，是否保存？" first.
#include "board/boardFixture.h"
#include "board/model/boardState.h"
#include "board/qt/boardWindowFixture.h"
#include "model/documentChanges.h"
#include "support/tempDir.h"

#include <QTextEdit>

namespace {

class BoardUnsaved : public BoardWindowTest {
  protected:
    void drawSomething() {
        place(1, {4, 4});
        place(4, {10, 4});
    }
    int asked() const {
        int n = 0;
        for (const ShownMessage& m : fake->messages.shown)
            n += m.yesNoCancel && m.text == "当前手绘图已修改，是否保存？" && m.title == "提示：" ? 1 : 0;
        return n;
    }
};

TEST_F(BoardUnsaved, NothingAsksWhenThereIsNothingToLose) {
    toolbarButton("开始");
    drawSomething();
    const TempDir dir;
    fake->files.saveAnswers.push_back(dir.file("a.aip"));
    toolbarButton("保存");
    toolbarButton("开始"); // saved: nothing asks, the board empties
    EXPECT_TRUE(g_boardComponents.empty());
    fake->files.openAnswers.push_back(dir.file("a.aip"));
    toolbarButton("打开");
    EXPECT_EQ(g_boardComponents.count(), 2);
    closeBoard();
    EXPECT_EQ(board, nullptr);
    EXPECT_EQ(asked(), 0);
}

TEST_F(BoardUnsaved, CancelKeepsTheDrawingNoDiscardsItAndAFailedSaveKeepsIt) {
    drawSomething();
    fake->messages.choices = {Answer::Cancel};
    board->menuActions().newDrawing->trigger();
    EXPECT_EQ(g_boardComponents.count(), 2);

    // Yes, but the save cannot be written: the drawing stays, and nothing is opened.
    fake->messages.choices = {Answer::Yes};
    fake->files.saveAnswers.push_back("/nonexistent-folder/a.aip");
    fake->files.openAnswers.push_back("/nonexistent-folder/b.aip");
    toolbarButton("打开");
    EXPECT_EQ(g_boardComponents.count(), 2);
    EXPECT_EQ(fake->files.openAnswers.size(), 1u);

    // An annotation being typed is work too.
    fake->messages.choices = {Answer::No};
    toolbarButton("开始");
    EXPECT_TRUE(g_boardComponents.empty());
    chooseEntry(14);
    click(at({6, 6}));
    QTest::keyClicks(boardChild<QTextEdit>("手绘注释编辑框"), "x");
    fake->messages.choices = {Answer::Cancel};
    board->menuActions().newDrawing->trigger();
    EXPECT_TRUE(boardChild<QTextEdit>("手绘注释编辑框")->isVisible());
    EXPECT_EQ(asked(), 4);
}

TEST_F(BoardUnsaved, YesSavesBeforeTheBoardCloses) {
    drawSomething();
    chooseTool("手绘_导线");
    click(at({5, 4})); // a wire in progress is finished before saving
    const TempDir dir;
    fake->messages.choices = {Answer::Yes};
    fake->files.saveAnswers.push_back(dir.file("kept.aip"));
    closeBoard();
    EXPECT_EQ(board, nullptr);
    openBoard();
    fake->files.openAnswers.push_back(dir.file("kept.aip"));
    toolbarButton("打开");
    EXPECT_EQ(g_boardComponents.count(), 2);
    EXPECT_TRUE(g_boardWires.empty()); // a one-point wire is no wire
    EXPECT_EQ(asked(), 1);
}

TEST_F(BoardUnsaved, SavingAgainStartsAtTheDrawingsFileWithItsName) {
    drawSomething();
    const TempDir dir;
    fake->files.saveAnswers.push_back(dir.file("a.aip"));
    toolbarButton("保存");
    toolbarButton("开始");
    fake->files.openAnswers.push_back(dir.file("a.aip"));
    toolbarButton("打开");
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QTest::keySequence(board, QKeySequence(Qt::CTRL | Qt::Key_S)); // cancelled
    ASSERT_EQ(fake->files.requests.back().title, "保存手绘文件：");
    EXPECT_EQ(fake->files.requests.back().startPath, dir.file("a.aip"));
    // 是 at the lost-work prompt: the same.
    place(2, {4, 8});
    fake->messages.choices = {Answer::Yes};
    toolbarButton("开始");
    EXPECT_EQ(fake->files.requests.back().startPath, dir.file("a.aip"));
    EXPECT_EQ(fake->files.requests[0].startPath, "") << "a new drawing has no file yet";
}

TEST_F(BoardUnsaved, APartStillDraggedIsDroppedBeforeTheSave) {
    drawSomething();
    chooseTool("手绘_选择");
    press(at({10, 4}));
    moveTo(at({10, 9}), true);
    const TempDir dir;
    fake->files.saveAnswers.push_back(dir.file("a.aip"));
    board->menuActions().saveDrawing->trigger(); // Ctrl+S with the button still held
    EXPECT_EQ(g_boardComponentDragged, 0);
    EXPECT_EQ(g_boardComponents.at(2).y, 8);
    EXPECT_EQ(boardProblems(), "");
    release(at({10, 9})); // the late release changes nothing
    EXPECT_FALSE(isDocumentModified(DocumentKind::Drawing));
}

TEST_F(BoardUnsaved, ClosingTheProgramAsksForTheDrawingAndCancelKeepsBothWindows) {
    drawSomething();
    fake->messages.choices = {Answer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_NE(drawingBoardWindow(), nullptr);
    fake->messages.choices = {Answer::No};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(drawingBoardWindow(), nullptr);
    EXPECT_EQ(asked(), 2);
}

} // namespace
