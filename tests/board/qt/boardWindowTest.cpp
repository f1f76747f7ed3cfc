// The board window's life, layout, component box, habits and settings, tools and colours, and
// the annotation font panel.
#include "app/menuCommands.h"
#include "board/model/boardState.h"
#include "board/qt/boardCanvasWidget.h"
#include "board/qt/boardComponentBox.h"
#include "board/qt/boardWindowCommands.h"
#include "board/qt/boardWindowFixture.h"
#include "diagram/qt/diagramWindow.h"
#include "model/globals.h"
#include "platform/qt/colourBarBitmap.h"
#include "platform/qt/hintBox.h"
#include "support/tempDir.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QWindow>

#include <functional>

namespace {

using BoardWindow = BoardWindowTest;

// Counts visible top-level widgets that carry the board's object name, so a second board opened
// alongside the first would count as 2.
int boardWindowsOpen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QStringLiteral("电路图手绘板") && w->isVisible() ? 1 : 0;
    return n;
}

// Checks that every named child exists, the fixed sizes, and the start state: no components, the
// grid on, the power supply tool with the first box button checked, and the first panel tab.
TEST_F(BoardWindow, OpensWithEveryControlAnEmptyBoardTheGridAndThePowerSupplyTool) {
    const char* controls[] = {
        "菜单工具条",       "手绘工具条",       "工具箱顶标签",       "工具箱底标签",   "手绘_选择",
        "手绘_删除",        "手绘_导线",        "手绘导线标签",       "元件箱顶标签",   "元件箱底标签",
        "手绘上下标签",     "手绘父按钮",       "前绘画板",           "后绘画板",       "手绘提示超级编辑框",
        "手绘选择夹",       "手绘元件分组框",   "手绘注释分组框",     "手绘箭头分组框", "名称编辑框",
        "类别编辑框",       "逆时针标签",       "顺时针标签",         "左右翻标签",     "上下翻标签",
        "手绘元说明标签",   "手绘问对框",       "手绘元件彩条框",     "手绘注释彩条框", "手绘箭头彩条框",
        "手绘注释编辑框",   "粗体标签",         "倾斜标签",           "下划线标签",     "手绘字体名标签",
        "手绘字体大小标签", "手绘字体名列表框", "手绘字体大小列表框", "手绘箭头调节器", "手绘箭刃调节器",
        "手绘箭粗调节器",   "手绘箭刃编辑框",   "手绘箭柄编辑框",     "手绘箭头画板"};
    for (const char* name : controls)
        EXPECT_NE(boardChild<QWidget>(name), nullptr) << name;
    // The board's name box is its own, not the main window's.
    EXPECT_NE(boardChild<QLineEdit>("名称编辑框"), child<QLineEdit>("名称编辑框"));
    EXPECT_EQ(board->windowTitle(), QStringLiteral("电路图手绘板"));
    EXPECT_EQ(board->minimumSize(), QSize(840, 648));
    EXPECT_EQ(canvas()->size(), QSize(621, 502));
    EXPECT_TRUE(g_boardComponents.empty());
    EXPECT_EQ(g_boardGridShown, 1);
    EXPECT_EQ(g_boardTool, Tool::place(Kind::PowerSupply));
    EXPECT_TRUE(board->componentBox()->button(1)->isChecked());
    EXPECT_EQ(boardChild<QTabWidget>("手绘选择夹")->currentIndex(), 0);
}

TEST_F(BoardWindow, OneBoardAtATimeAndAReopenedBoardStartsEmptyAndAtRest) {
    // A second openBoard while the board is open must bring the same window forward rather than
    // add another.
    openBoard();
    EXPECT_EQ(boardWindowsOpen(), 1);
    place(1, {4, 4});
    place(4, {10, 4});
    // Closed in the middle of a wire: nothing of the wire or the drawing is left behind.
    chooseTool("手绘_导线");
    click(at({5, 4}));
    // A single click with the wire tool starts a wire, which sets g_boardDrawingWire.
    ASSERT_EQ(g_boardDrawingWire, 1);
    // The wire's rubber band is drawn on the visible canvas only.
    auto* shown = static_cast<BoardCanvasWidget*>(canvas());
    moveTo(at({7, 6}));
    // While the rubber band is drawn, the shown picture differs from the back canvas image, which
    // holds only the drawing.
    EXPECT_NE(shown->picture(), shown->backCanvas()->image);
    fake->messages.choices = {Answer::No}; // not saved
    closeBoard();
    EXPECT_EQ(board, nullptr);
    EXPECT_EQ(boardWindowsOpen(), 0);
    EXPECT_TRUE(g_boardComponents.empty());
    EXPECT_TRUE(g_boardJunctions.empty());
    // The wire and press state globals all return to 0, so a reopened board cannot continue the
    // interrupted wire.
    EXPECT_EQ((std::array{g_boardDrawingWire, g_boardPressActive, g_boardMaxWireId}), (std::array{0, 0, 0}));

    openBoard();
    EXPECT_EQ(g_boardTool, Tool::place(Kind::PowerSupply));
    shown = static_cast<BoardCanvasWidget*>(canvas());
    moveTo(at({7, 6}));
    EXPECT_EQ(shown->picture(), shown->backCanvas()->image); // no stale rubber band
    place(1, {4, 4});
    place(4, {10, 4});
    chooseTool("手绘_导线");
    // Two clicks with the wire tool, without a right click at the end, complete a wire made of
    // just its two end points.
    click(at({9, 4}));
    click(at({5, 4}));
    ASSERT_EQ(g_boardWires.count(), 1);
    EXPECT_EQ(g_boardWires.at(1).points.size(), 2u);
}

// The same diagram window is reused whichever window opens it. Each opening makes the opener its
// parent and transient parent and keeps the window a Qt::Dialog, while the position the user gave
// it is kept.
TEST_F(BoardWindow, TheDiagramStandsOverTheWindowThatOpenedItAndKeepsItsPlace) {
    ComponentRecord supply;
    supply.id = "电源1";
    supply.kind = Kind::PowerSupply;
    // The table also gets a supply record, so the table's diagram command has a circuit of its
    // own.
    g_components.append(supply);
    place(1, {4, 4});
    struct Step {
        const char* from;
        std::function<void()> open;
        QWidget* owner;
    };
    const Step steps[] = {{"the table", onMenuSimplifiedDiagram, window.get()},
                          {"the board", onBoardMenuBuildDiagram, board},
                          {"the table again", onMenuSimplifiedDiagram, window.get()}};
    QWidget* diagram = nullptr;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        s.open();
        QApplication::processEvents();
        if (!diagram) {
            diagram = diagramWindow();
            ASSERT_NE(diagram, nullptr);
            // The first opening places the window at 50,50; moving it afterwards lets the later
            // openings show that they keep 300,200 instead of resetting it.
            EXPECT_EQ(diagram->pos(), QPoint(50, 50));
            diagram->move(300, 200); // where the teacher put it
        }
        ASSERT_EQ(diagramWindow(), diagram) << "one window, opened again";
        EXPECT_TRUE(diagram->isVisible());
        EXPECT_EQ(diagram->windowType(), Qt::Dialog) << "a window type every platform keeps over its owner";
        EXPECT_EQ(diagram->parentWidget(), s.owner);
        ASSERT_NE(diagram->windowHandle(), nullptr);
        EXPECT_EQ(diagram->windowHandle()->transientParent(), s.owner->windowHandle());
        EXPECT_EQ(diagram->pos(), QPoint(300, 200));
        EXPECT_TRUE(diagram->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
    diagram->close();
    // Runs any deletions that the close posted, before teardown.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With a 502 pixel canvas the box shows 14 buttons and a pager; a taller window fits all 15
// buttons and hides the pager.
TEST_F(BoardWindow, TheComponentBoxPagesBesideA502PixelCanvasAndHidesItsArrowWhenAllFit) {
    BoardComponentBox* box = board->componentBox();
    ASSERT_EQ(canvas()->height(), 502);
    EXPECT_EQ(box->buttonCount(), 14);
    EXPECT_TRUE(box->pager()->isVisible());
    EXPECT_EQ(box->scroll(), 0);
    QTest::mouseClick(box->pager(), Qt::LeftButton);
    // One click on the pager shifts the box by a single entry, not by a whole page.
    EXPECT_EQ(box->scroll(), 1);
    // On the second page the last button is the arrow tool, and the current tool keeps its check.
    chooseEntry(3);
    EXPECT_TRUE(box->button(2)->isChecked());
    // On the shifted page, button 14 is entry 15, the arrow tool; choosing it switches the panel
    // to its third tab.
    box->button(14)->click();
    EXPECT_EQ(g_boardTool, Tool::of(ToolType::Arrow));
    EXPECT_EQ(boardChild<QTabWidget>("手绘选择夹")->currentIndex(), 2);

    // At this window height all fifteen buttons fit, so the pager hides, scroll returns to 0, and
    // entry 15 is button 15, still checked.
    board->resize(board->width(), 502 + 148 + 24);
    EXPECT_EQ(box->buttonCount(), 15);
    EXPECT_FALSE(box->pager()->isVisible());
    EXPECT_EQ(box->scroll(), 0);
    EXPECT_TRUE(box->button(15)->isChecked());
    // Shrinking back to 14 buttons leaves scroll at 0, and the box does not come back paged down.
    board->resize(board->width(), 650);
    EXPECT_EQ(box->buttonCount(), 14);
    EXPECT_EQ(box->scroll(), 0);
    EXPECT_FALSE(box->pagedDown());
}

// Habits set from the menu survive closing and reopening, and the out-of-range stored values 500
// and -3 are read back as 15 and 3.
TEST_F(BoardWindow, HabitsAreKeptForTheNextBoardAndStoredValuesAreRangeChecked) {
    board->menuActions().hideNames->trigger();
    board->menuActions().namesOutsideCircle->trigger();
    EXPECT_EQ(g_boardShowNames, 0);
    EXPECT_TRUE(board->menuActions().hideNames->isChecked());
    // These are written straight into the scripted settings, so the next board reads them when it
    // opens.
    fake->settings.values["SHJRC"] = "500";
    fake->settings.values["SHJBC"] = "-3";
    closeBoard();
    openBoard();
    EXPECT_EQ((std::array{g_boardShowNames, g_boardNamesInCircle, g_boardShowPolarity}),
              (std::array{0, 0, 1}));
    EXPECT_TRUE(board->menuActions().hideNames->isChecked());
    EXPECT_TRUE(board->menuActions().namesOutsideCircle->isChecked());
    EXPECT_EQ(boardChild<QLineEdit>("手绘箭刃编辑框")->text(), QStringLiteral("15"));
    EXPECT_EQ(boardChild<QLineEdit>("手绘箭柄编辑框")->text(), QStringLiteral("3"));
    // Restoring the defaults sets all three habits back to 1 and checks the matching menu action.
    board->menuActions().restoreDefaults->trigger();
    EXPECT_EQ((std::array{g_boardShowNames, g_boardNamesInCircle, g_boardShowPolarity}),
              (std::array{1, 1, 1}));
    EXPECT_TRUE(board->menuActions().showNames->isChecked());

    // The grid icon's double-click hides the grid; it is not kept.
    QTest::mouseDClick(boardChild<QLabel>("手绘问对框"), Qt::LeftButton);
    EXPECT_EQ(g_boardGridShown, 0);
    closeBoard();
    openBoard();
    // The reopened board has the grid shown again, because the hidden grid was not stored.
    EXPECT_EQ(g_boardGridShown, 1);
}

TEST_F(BoardWindow, TheArrowSpinnersStepTheBoxesAndShowTheShaftLimit) {
    auto step = [&](const char* spinner, const char* direction) {
        // Each spinner is found by its name, and its step button by the child name inside it.
        boardChild<QWidget>(spinner)->findChild<QAbstractButton*>(QString::fromUtf8(direction))->click();
    };
    step("手绘箭刃调节器", "向上");
    EXPECT_EQ(boardChild<QLineEdit>("手绘箭刃编辑框")->text(), QStringLiteral("16"));
    // The hint gives the shaft limit that goes with the new blade length: 5 for a blade of 16.
    EXPECT_EQ(board->hintBox()->text(), "当前箭刃长对应的箭柄粗上限值为5。");
    for (int i = 0; i < 5; ++i)
        step("手绘箭粗调节器", "向上");
    // After five steps up, the shaft reads 5, the limit the hint gave for a blade of 16.
    EXPECT_EQ(boardChild<QLineEdit>("手绘箭柄编辑框")->text(), QStringLiteral("5"));
    step("手绘箭刃调节器", "向下");
    // Stepping the blade back down lowers the limit, and the shaft box follows it down to 4.
    EXPECT_EQ(boardChild<QLineEdit>("手绘箭柄编辑框")->text(), QStringLiteral("4"));
    step("手绘箭头调节器", "向上");
    // The arrow type spinner sets g_boardArrowType and also stores the value in the settings at
    // once.
    EXPECT_EQ(g_boardArrowType, 1);
    EXPECT_EQ(fake->settings.values["SHJLX"], "1");
}

TEST_F(BoardWindow, AColourBarGivesTheBrushToEveryToolButTheDrawingOnes) {
    auto* bar = boardChild<QWidget>("手绘元件彩条框");
    chooseTool("手绘_删除");
    const QString hint = QString::fromStdString(board->hintBox()->text());
    // A point near the right end of the bar picks a colour whose value is not 0, and with the
    // delete tool chosen it switches to the paint brush.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, 3));
    EXPECT_EQ(g_boardTool, Tool::of(ToolType::Paint));
    EXPECT_NE(g_boardColour, 0);
    for (const char* name : {"手绘_选择", "手绘_删除", "手绘_导线"})
        EXPECT_FALSE(boardChild<QRadioButton>(name)->isChecked()) << name;
    EXPECT_EQ(QString::fromStdString(board->hintBox()->text()), hint); // the brush keeps the hint

    chooseTool("手绘_导线");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 3)); // black
    // With the wire tool chosen, a colour click keeps the wire tool and only sets the colour.
    EXPECT_EQ(g_boardTool, Tool::of(ToolType::Wire));
    EXPECT_EQ(g_boardColour, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), bar->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // A plain move over the bar while the wire tool is chosen shows the hint about drawing
    // coloured wires.
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(board->hintBox()->text(), "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
}

TEST_F(BoardWindow, TheFontPanelChangesTheBoxBeingTypedAndARightPressCommitsIt) {
    // Entry 14 is placed with a click on the canvas, which opens the annotation typing box.
    chooseEntry(14);
    click(at({6, 6}));
    auto* box = boardChild<QTextEdit>("手绘注释编辑框");
    QTest::keyClicks(box, "ab");
    // Return in the box becomes a line break, which the record stores as \r\n.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "c");
    QTest::mouseClick(boardChild<QLabel>("粗体标签"), Qt::LeftButton);
    EXPECT_EQ(boardChild<QLabel>("粗体标签")->text(), QStringLiteral("是"));
    EXPECT_TRUE(box->font().bold());
    // The size list drops down from its label; clicking row 3 picks 11 and closes the list again.
    QTest::mouseClick(boardChild<QLabel>("手绘字大小下拉标签"), Qt::LeftButton);
    auto* sizes = boardChild<QListWidget>("手绘字体大小列表框");
    ASSERT_TRUE(sizes->isVisible());
    const QRect item = sizes->visualItemRect(sizes->item(3));
    QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(sizes->isVisible());
    EXPECT_EQ(boardChild<QLabel>("手绘字体大小标签")->text(), QStringLiteral("11"));
    EXPECT_EQ(box->font().pointSize(), 11);
    EXPECT_TRUE(box->isVisible());

    // A right press in the box commits it: the box hides, the tool returns to select, and one
    // annotation record holds the text and font.
    QTest::mouseClick(box->viewport(), Qt::RightButton);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(g_boardTool.is(ToolType::Select));
    ASSERT_EQ(g_boardAnnotations.count(), 1);
    const AnnotationRecord& a = g_boardAnnotations.at(1);
    EXPECT_EQ(a.text, "ab\r\nc");
    EXPECT_EQ((std::array{a.font.bold, a.font.size}), (std::array{1, 11}));
    // Two lines of text give a height of twice the line height.
    EXPECT_EQ(a.height, 2 * a.lineHeight);
}

// A drawing saved from the board is given to a fresh main window's start and opens straight in the
// board; the board's laboratory button then restores the minimized main window.
TEST_F(BoardWindow, ADrawingOnTheCommandLineOpensInTheBoardAndTheLaboratoryButtonShowsTheMainWindow) {
    place(1, {4, 4});
    place(4, {10, 4});
    const TempDir dir;
    const std::string path = dir.file("given.AIP");
    // The scripted file dialog answers the save with this path.
    fake->files.saveAnswers.push_back(path);
    toolbarButton("保存");
    closeBoard();
    ASSERT_EQ(drawingBoardWindow(), nullptr);

    // The old main window is destroyed before a new one starts, as in a new run of the program.
    window.reset();
    window = std::make_unique<MainWindow>();
    window->start(path);
    QApplication::processEvents();
    board = drawingBoardWindow();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(g_boardComponents.count(), 2);
    EXPECT_EQ(g_boardToFront, 1); // the timer brings the board to the front

    window->showMinimized();
    toolbarButton("实验室");
    EXPECT_FALSE(window->isMinimized());
    // The menu's "退出" closes the board as the toolbar's does.
    board->menuActions().exit->trigger();
    // Runs the deferred deletion so that the board is reported gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(drawingBoardWindow(), nullptr);
}

} // namespace
