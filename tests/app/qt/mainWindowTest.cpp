/*
 * Tests the started main window through the fixture, which gives every test a fresh model and a
 * 1200 x 800 window. They check that the named controls and the timer exist, that the menus and
 * toolbar hold their commands, and the start-up tool and hint. They also check that the canvas
 * shows its back buffer and that the component box pages when it is too low. The pure boxPaging
 * function is checked case by case. A minimum-size layout test can save a screenshot, and a hook
 * test shows that pointer moves over the controls around the canvas abort its gesture.
 */
#include "mainWindowFixture.h"

#include "app/componentBox.h"
#include "app/menus.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/toolHints.h"
#include "app/windowHooks.h"
#include "model/kinds.h"
#include "platform/qt/hintBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

using MainWindowControls = MainWindowTest;

// Each name is looked up with child<>, which searches the whole window; a missing control shows as
// a null with its name streamed.
TEST_F(MainWindowControls, EveryNamedControlExists) {
    const char* widgets[] = {
        "显示画板",       "后台画板",     "实物提示超级编辑框", "焦点编辑框",     "实物工具条",
        "菜单工具条",     "工具箱顶标签", "实物_选择",          "实物_删除",      "实物_导线",
        "元件箱顶标签",   "元件箱底标签", "实物父按钮",         "实物选择夹",     "元件设置分组框",
        "标签_说明",      "标签_设置",    "元件说明标签",       "实物问对框",     "名称标签",
        "名称编辑框",     "类别编辑框",   "电压标签",           "电压编辑框",     "电阻标签",
        "电阻值编辑框",   "触点位标签",   "触点位编辑框",       "额压标签",       "额压编辑框",
        "额流标签",       "额流编辑框",   "实物注释编辑框",     "字体名列表框",   "字体大小列表框",
        "实物箭头画板",   "箭刃调节器",   "箭柄调节器",         "实物元件彩条框", "实物注释彩条框",
        "实物箭头彩条框", "导线颜色标签"};
    for (const char* name : widgets)
        EXPECT_NE(child<QWidget>(name), nullptr) << name;
    // The settings controls sit in their group box, where the properties code looks for them.
    auto* group = child<QGroupBox>("元件设置分组框");
    // Searching from the group box requires these controls to be its descendants, not merely
    // children of the window.
    for (const char* name : {"名称编辑框", "电阻值编辑框", "额流标签", "实物问对框"})
        EXPECT_NE(group->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;

    // The timer is found by object name; it must run at a 100 ms interval from the start.
    auto* timer = window->findChild<QTimer*>(QStringLiteral("电机时钟"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varistell V5.5"));
    EXPECT_EQ(window->minimumSize(), QSize(842, 616)); // an 850 x 650 window with its frame
}

TEST_F(MainWindowControls, MenusHoldTheirCommands) {
    MenuActions& a = window->menuActions();
    EXPECT_EQ(a.newExperiment->text(), QStringLiteral("开始新的实验"));
    EXPECT_EQ(a.openExperiment->text(), QStringLiteral("打开实验文件"));
    EXPECT_EQ(a.manualZeroing->text(), QStringLiteral("需手动调零"));
    EXPECT_EQ(a.zeroed->text(), QStringLiteral("已调零免操作"));
    QStringList items;
    // The file menu is checked only for containing these items, in any order.
    for (QAction* action : a.file->actions())
        items << action->text();
    for (const char* expected :
         {"保存实验文件", "保存当前实物图", "生成简化电路图", "打开电路图手绘板", "退出"})
        EXPECT_TRUE(items.contains(QString::fromUtf8(expected))) << expected;
    auto* toolbar = child<QToolBar>("实物工具条");
    QStringList buttons;
    // Separators are skipped, so the toolbar comparison is of text and order only.
    for (QAction* action : toolbar->actions())
        if (!action->isSeparator()) buttons << action->text();
    EXPECT_EQ(buttons, (QStringList{"开始", "打开", "保存", "实物图", "电路图", "手绘板", "帮助", "退出"}));
}

TEST_F(MainWindowControls, StartsWithThePowerToolAndTheUsageHint) {
    EXPECT_EQ(g_currentTool, Tool::place(Kind::PowerSupply));
    // The first box button carries tag 1 and is the only one checked, matching the power-supply
    // start tool.
    auto buttons = window->findChildren<QRadioButton*>(QStringLiteral("实物父按钮"));
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front()->property("tag").toInt(), 1);
    EXPECT_TRUE(buttons.front()->isChecked());
    for (int i = 1; i < buttons.size(); ++i)
        EXPECT_FALSE(buttons[i]->isChecked());
    EXPECT_EQ(window->hintBox()->text(), std::string(usageHint()));
    EXPECT_FALSE(g_defaultFont.face.empty());
    EXPECT_GT(g_defaultFont.size, 0);
}

TEST_F(MainWindowControls, CanvasCopiesTheBackBuffer) {
    auto* canvas = window->canvas();
    // deviceIndependentSize divides by the pixel ratio, so these compare logical sizes at any
    // density.
    EXPECT_EQ(canvas->shownImage().deviceIndependentSize().toSize(), canvas->size());
    EXPECT_EQ(canvas->backCanvas()->image().deviceIndependentSize().toSize(), canvas->size());
    EXPECT_FALSE(canvas->backCanvas()->isVisible());
    // Placing parts redraws only around them; the canvas then shows the back buffer exactly.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 150));
    ASSERT_EQ(g_components.count(), 1);
    setExperimentTool(Tool::place(Kind::Switch));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(500, 300));
    ASSERT_EQ(g_components.count(), 2);
    // QImage equality compares pixels, so the shown image must match the back buffer exactly.
    EXPECT_EQ(canvas->shownImage(), canvas->backCanvas()->image());
    int drawn = 0;
    // Counts non-white pixels in a 160 x 100 area around the switch placed at (500, 300).
    for (int y = 250; y < 350; ++y)
        for (int x = 420; x < 580; ++x)
            drawn += canvas->shownImage().pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_GT(drawn, 1000) << "the switch is shown";
}

TEST_F(MainWindowControls, ComponentBoxPagesWhenNotEveryEntryFits) {
    const int entries = static_cast<int>(experimentBoxEntries().size());
    ComponentBox* box = window->componentBox();
    // Room for eight 24-pixel rows plus 60, which the next assertion requires to be fewer than the
    // entries.
    box->resize(box->width(), 24 * 8 + 60);
    QApplication::processEvents();
    ASSERT_LT(box->buttonCount(), entries);
    EXPECT_TRUE(box->pager()->isVisible());
    EXPECT_EQ(box->entryOfTag(1), Tool::place(Kind::PowerSupply));
    QTest::mouseClick(box->pager(), Qt::LeftButton);
    // Paging down shows the last entries, so the offset is the entry count minus the buttons
    // shown.
    EXPECT_EQ(box->pageOffset(), entries - box->buttonCount());
    EXPECT_EQ(box->entryOfTag(box->buttonCount()), Tool::of(ToolType::Arrow));
    // A button on the second page chooses its tag plus the offset.
    auto buttons = window->findChildren<QRadioButton*>(QStringLiteral("实物父按钮"));
    buttons.back()->click();
    EXPECT_EQ(g_currentTool, Tool::of(ToolType::Arrow));
    EXPECT_TRUE(buttons.back()->isChecked());
    QTest::mouseClick(box->pager(), Qt::LeftButton);
    EXPECT_EQ(box->pageOffset(), 0);

    // Room for every row plus a margin, so the pager hides.
    box->resize(box->width(), 24 * entries + 80);
    QApplication::processEvents();
    EXPECT_EQ(box->buttonCount(), entries);
    EXPECT_FALSE(box->pager()->isVisible());
}

// boxPaging(height, 20 entries, pagedDown) with 24-pixel rows. For example, 24*10+22 paged down
// gives 10 buttons and offset 20 - 10 = 10. A 5-pixel box still gets one button.
TEST(BoxPaging, FitsButtonsAndOffsets) {
    struct Case {
        int height;
        bool pagedDown;
        BoxPaging expected;
    };
    const Case cases[] = {
        {24 * 20, false, {20, false, 0}},
        {24 * 20 - 1, false, {19, true, 0}}, // one short: the pager takes
                                             // a row's room
        {24 * 20 - 1, true, {19, true, 1}},
        {24 * 10 + 22, true, {10, true, 10}},
        {5, false, {1, true, 0}},
    };
    for (const auto& c : cases) {
        BoxPaging p = boxPaging(c.height, 20, c.pagedDown);
        EXPECT_EQ(p.buttons, c.expected.buttons) << c.height;
        EXPECT_EQ(p.pagerShown, c.expected.pagerShown) << c.height;
        EXPECT_EQ(p.offset, c.expected.offset) << c.height;
    }
}

// At the minimum size the canvas keeps at least 400 x 300, and the three side panels stay visible
// with a nonzero size.
TEST_F(MainWindowControls, LaysOutAtTheSmallestSize) {
    window->showNormal();
    window->resize(window->minimumSize());
    QApplication::processEvents();
    const QRect canvas = window->canvas()->geometry();
    EXPECT_GE(canvas.width(), 400);
    EXPECT_GE(canvas.height(), 300);
    for (QWidget* w :
         {static_cast<QWidget*>(window->settingsPanel()), static_cast<QWidget*>(window->hintBox()),
          static_cast<QWidget*>(window->componentBox())})
        EXPECT_TRUE(w->isVisible() && w->height() > 0 && w->width() > 0) << w->objectName().toStdString();
    // Too low for the whole box: it pages.
    EXPECT_TRUE(window->componentBox()->pager()->isVisible());
    // A screenshot is saved only when the environment variable names a folder.
    const QByteArray dir = qgetenv("VARISTELL_SHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/smallest-window.png"));
}

// abortGesture is replaced with a counter. Each listed control must call it on pointer moves,
// while moves over the canvas must not.
TEST_F(MainWindowControls, PointerOnTheControlsAroundTheCanvasAbortsItsGesture) {
    int aborts = 0;
    CanvasHooks hooks;
    hooks.abortGesture = [&] { ++aborts; };
    setCanvasHooks(hooks);
    for (const char* name :
         {"实物工具条", "实物_导线", "元件设置分组框", "实物提示超级编辑框", "元件箱底标签"}) {
        const int before = aborts;
        QTest::mouseMove(child<QWidget>(name), QPoint(5, 5));
        QTest::mouseMove(child<QWidget>(name), QPoint(8, 8));
        EXPECT_GT(aborts, before) << name;
    }
    const int before = aborts;
    QTest::mouseMove(window->canvas(), QPoint(50, 50));
    QTest::mouseMove(window->canvas(), QPoint(60, 60));
    EXPECT_EQ(aborts, before); // the canvas itself is where gestures happen
    // Clears the hooks so the lambda, which holds a reference to the local counter, is not called
    // after the test.
    setCanvasHooks({});
}
