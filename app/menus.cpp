/*
 * Builds the main window's two top toolbars: a menu bar emulated by a fixed toolbar whose buttons
 * pop up the file and help menus, and the experiment toolbar of command buttons. buildMenuBar
 * stores every action it creates in the caller's MenuActions, so other code can reach the items
 * later, for example to check the display settings. Each display-setting submenu is an exclusive
 * group whose items all call one handler, each with its own fixed value. The experiment toolbar
 * reuses the menu handlers, except that its new-experiment button has a handler of its own.
 */
#include "app/menus.h"

#include "app/menuCommands.h"
#include "platform/qt/commandBars.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

// A pair (or set) of check-marked items of which one is on.
QAction* choice(QMenu* menu, QActionGroup* group, const char* text, void (*handler)(int), int value) {
    // The handler and value are captured per item, so one handler serves a whole group; the 特粗导线
    // item, for example, calls onMenuWireThickness(4).
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setCheckable(true);
    // A QActionGroup is exclusive by default, so checking one item unchecks the rest. No item
    // starts checked here; showDisplaySettingChecks sets the checks.
    group->addAction(a);
    // The checked flag that triggered sends is ignored. The action itself is the context object,
    // so the connection ends when the action is destroyed.
    QObject::connect(a, &QAction::triggered, a, [handler, value] { handler(value); });
    return a;
}

} // namespace

QToolBar* buildMenuBar(QMainWindow* window, MenuActions& a) {
    QToolBar* bar = fixedToolBar(window, "菜单工具条");

    // The menus are parented to the window, so they live as long as it does, even though only
    // toolbar buttons show them.
    a.file = new QMenu(QStringLiteral("文件(&F)"), window);
    a.newExperiment = addMenuItem(a.file, "开始新的实验", onMenuNewExperiment);
    a.openExperiment = addMenuItem(a.file, "打开实验文件", onMenuOpenExperiment);
    a.saveExperiment = addMenuItem(a.file, "保存实验文件", onMenuSaveExperiment);
    a.savePicture = addMenuItem(a.file, "保存当前实物图", onMenuSavePicture);
    a.file->addSeparator();
    a.diagram = addMenuItem(a.file, "生成简化电路图", onMenuSimplifiedDiagram);
    a.drawingBoard = addMenuItem(a.file, "打开电路图手绘板", onMenuDrawingBoard);
    a.file->addSeparator();

    QMenu* zeroing = a.file->addMenu(QStringLiteral("电表指针调零"));
    auto* zeroGroup = new QActionGroup(window);
    // Value 1 means the meters need manual zeroing and 0 means they are already zeroed.
    a.manualZeroing = choice(zeroing, zeroGroup, "需手动调零", onMenuManualZeroing, 1);
    a.zeroed = choice(zeroing, zeroGroup, "已调零免操作", onMenuManualZeroing, 0);

    QMenu* thickness = a.file->addMenu(QStringLiteral("导线粗细"));
    auto* thicknessGroup = new QActionGroup(window);
    const char* names[] = {"细导线", "中等导线", "粗导线", "特粗导线"};
    // Index i yields the value i + 1, so thickness[0] is the 1-pixel wire and thickness[3] the
    // 4-pixel one.
    for (int i = 0; i < 4; ++i)
        a.thickness[static_cast<std::size_t>(i)] =
            choice(thickness, thicknessGroup, names[i], onMenuWireThickness, i + 1);

    QMenu* labels = a.file->addMenu(QStringLiteral("变阻器端点标识"));
    auto* labelGroup = new QActionGroup(window);
    a.showRheostatLabels = choice(labels, labelGroup, "显示变阻器端点标识", onMenuRheostatLabels, 1);
    a.hideRheostatLabels = choice(labels, labelGroup, "隐藏变阻器端点标识", onMenuRheostatLabels, 0);

    QMenu* fire = a.file->addMenu(QStringLiteral("短路火焰"));
    auto* fireGroup = new QActionGroup(window);
    a.showFire = choice(fire, fireGroup, "短路时显示火焰", onMenuShortFire, 1);
    a.hideFire = choice(fire, fireGroup, "短路时不显示火焰", onMenuShortFire, 0);
    a.file->addSeparator();
    a.exit = addMenuItem(a.file, "退出", onMenuExit);

    a.help = new QMenu(QStringLiteral("帮助(&H)"), window);
    a.manual = addMenuItem(a.help, "使用帮助", onMenuHelp);
    a.about = addMenuItem(a.help, "关于Varistell", onMenuAbout);

    // The keys everyone reaches for; held by the window too, so they work with the menus closed.
    a.newExperiment->setShortcut(QKeySequence::New);
    a.openExperiment->setShortcut(QKeySequence::Open);
    a.saveExperiment->setShortcut(QKeySequence::Save);
    a.manual->setShortcut(QKeySequence(Qt::Key_F1));
    window->addActions({a.newExperiment, a.openExperiment, a.saveExperiment, a.manual});

    addMenuButton(bar, "文件(&F)", a.file);
    addMenuButton(bar, "帮助(&H)", a.help);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QToolBar* buildExperimentToolbar(QMainWindow* window) {
    QToolBar* bar = fixedToolBar(window, "实物工具条");
    // The "开始" button calls onToolbarNewExperiment rather than the menu handler, so it commits a
    // pending annotation before the new experiment begins.
    addCommandButtons(bar, {
                               {"开始", "开始新的实验", QStyle::SP_FileIcon, onToolbarNewExperiment},
                               {"打开", "打开实验文件", QStyle::SP_DialogOpenButton, onMenuOpenExperiment},
                               {"保存", "保存实验文件", QStyle::SP_DialogSaveButton, onMenuSaveExperiment},
                               {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
                               {"实物图", "保存当前实物图", QStyle::SP_DesktopIcon, onMenuSavePicture},
                               {"电路图", "生成简化电路图", QStyle::SP_FileDialogDetailedView, onMenuSimplifiedDiagram},
                               {"手绘板", "打开电路图手绘板", QStyle::SP_FileDialogContentsView, onMenuDrawingBoard},
                               {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
                               {"帮助", "详细使用帮助", QStyle::SP_DialogHelpButton, onMenuHelp},
                               {"退出", "退出程序", QStyle::SP_DialogCloseButton, onMenuExit},
                           });
    // The break starts a new row, so this toolbar sits beneath the toolbars already in the top
    // area rather than beside the menu bar.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}
