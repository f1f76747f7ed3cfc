/*
 * Builds the board window's two toolbars: a menu toolbar whose two buttons pop up the file and
 * help menus, and a command toolbar. Every item is wired to a free handler function through the
 * commandBars helpers. buildBoardMenuBar also stores the menus and actions in the caller's
 * BoardMenuActions, so the window can later set the habit checks. Each pair of habit choices
 * shares its own QActionGroup.
 */
#include "board/qt/boardMenus.h"

#include "board/qt/boardWindowCommands.h"
#include "platform/qt/commandBars.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace {

// Two check-marked items of which one is on.
QAction* choice(QMenu* menu, QActionGroup* group, const char* text, void (*handler)()) {
    // A QActionGroup is exclusive by default, so checking one item of a pair unchecks the other.
    // Neither item is checked here; the check is set later from the habit values.
    QAction* a = addMenuItem(menu, text, handler);
    a->setCheckable(true);
    group->addAction(a);
    return a;
}

} // namespace

// The menus and groups are parented to window and live as long as it does; the pointers stored in
// `a` stay valid only while window exists.
QToolBar* buildBoardMenuBar(QWidget* window, BoardMenuActions& a) {
    QToolBar* bar = fixedToolBar(window, "菜单工具条");
    a.file = new QMenu(QStringLiteral("文件(&F)"), window);
    a.newDrawing = addMenuItem(a.file, "开始新的手绘", onBoardMenuNewDrawing, QKeySequence::New);
    a.openDrawing = addMenuItem(a.file, "打开手绘文件", onBoardMenuOpenDrawing, QKeySequence::Open);
    a.saveDrawing = addMenuItem(a.file, "保存手绘文件", onBoardMenuSaveDrawing, QKeySequence::Save);
    a.file->addSeparator();
    a.savePicture = addMenuItem(a.file, "保存当前手绘图", onBoardMenuSavePicture);
    a.diagram = addMenuItem(a.file, "生成简化电路图", onBoardMenuBuildDiagram);
    a.file->addSeparator();

    QMenu* habits = a.file->addMenu(QStringLiteral("手绘习惯设置"));
    QMenu* circle = habits->addMenu(QStringLiteral("电表电动机画法"));
    auto* circleGroup = new QActionGroup(window);
    a.namesInCircle = choice(circle, circleGroup, "元件名写在圆圈内", onBoardMenuNamesInCircle);
    a.namesOutsideCircle = choice(circle, circleGroup, "元件名写在圆圈外", onBoardMenuNamesOutsideCircle);
    QMenu* polarity = habits->addMenu(QStringLiteral("电表正负极显隐"));
    auto* polarityGroup = new QActionGroup(window);
    a.showPolarity = choice(polarity, polarityGroup, "显示正负极", onBoardMenuShowPolarity);
    a.hidePolarity = choice(polarity, polarityGroup, "隐藏正负极", onBoardMenuHidePolarity);
    QMenu* names = habits->addMenu(QStringLiteral("元件名标签显隐"));
    auto* namesGroup = new QActionGroup(window);
    a.showNames = choice(names, namesGroup, "显示元件名", onBoardMenuShowNames);
    a.hideNames = choice(names, namesGroup, "隐藏元件名", onBoardMenuHideNames);
    // The restore item is a plain item, not part of any group.
    a.restoreDefaults = addMenuItem(habits, "一键恢复默认值", onBoardMenuRestoreDefaults);
    a.file->addSeparator();
    a.exit = addMenuItem(a.file, "退出", onBoardMenuExit);

    a.help = new QMenu(QStringLiteral("帮助(&H)"), window);
    a.manual = addMenuItem(a.help, "使用帮助", onBoardMenuHelp, QKeySequence::HelpContents);

    addMenuButton(bar, "文件(&F)", a.file);
    addMenuButton(bar, "帮助(&H)", a.help);
    // The shortcuts work while the menus are closed.
    window->addActions({a.newDrawing, a.openDrawing, a.saveDrawing, a.manual});
    return bar;
}

// Save, picture, diagram, help and exit call the same handlers as the menu items; start, open and
// laboratory have toolbar handlers of their own.
QToolBar* buildBoardToolbar(QWidget* window) {
    QToolBar* bar = fixedToolBar(window, "手绘工具条");
    addCommandButtons(
        bar, {
                 {"开始", "清空并开始新的手绘", QStyle::SP_FileIcon, onBoardToolbarNewDrawing},
                 {"打开", "打开手绘文件", QStyle::SP_DialogOpenButton, onBoardToolbarOpenDrawing},
                 {"保存", "保存手绘文件", QStyle::SP_DialogSaveButton, onBoardMenuSaveDrawing},
                 {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
                 {"手绘图", "保存当前手绘图", QStyle::SP_DesktopIcon, onBoardMenuSavePicture},
                 {"电路图", "生成简化电路图", QStyle::SP_FileDialogDetailedView, onBoardMenuBuildDiagram},
                 {"实验室", "转回实验室", QStyle::SP_ComputerIcon, onBoardToolbarLaboratory},
                 {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
                 {"帮助", "详细使用帮助", QStyle::SP_DialogHelpButton, onBoardMenuHelp},
                 {"退出", "退出手绘板", QStyle::SP_DialogCloseButton, onBoardMenuExit},
             });
    return bar;
}
