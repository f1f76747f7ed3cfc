#include "app/menus.h"

#include "app/menuCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

QAction* item(QMenu* menu, const char* text, void (*handler)()) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    QObject::connect(a, &QAction::triggered, a, [handler] { handler(); });
    return a;
}

// A pair (or set) of check-marked items of which one is on.
QAction* choice(QMenu* menu, QActionGroup* group, const char* text, void (*handler)(int), int value) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setCheckable(true);
    group->addAction(a);
    QObject::connect(a, &QAction::triggered, a, [handler, value] { handler(value); });
    return a;
}

QToolButton* menuButton(QToolBar* bar, const char* text, QMenu* menu) {
    auto* b = new QToolButton(bar);
    b->setText(QString::fromUtf8(text));
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    bar->addWidget(b);
    return b;
}

} // namespace

QToolBar* buildMenuBar(QMainWindow* window, MenuActions& a) {
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("菜单工具条"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);

    a.file = new QMenu(QStringLiteral("文件(&F)"), window);
    a.newExperiment = item(a.file, "开始新的实验", onMenuNewExperiment);
    a.openExperiment = item(a.file, "打开实验文件", onMenuOpenExperiment);
    a.saveExperiment = item(a.file, "保存实验文件", onMenuSaveExperiment);
    a.savePicture = item(a.file, "保存当前实物图", onMenuSavePicture);
    a.file->addSeparator();
    a.diagram = item(a.file, "生成简化电路图", onMenuSimplifiedDiagram);
    a.drawingBoard = item(a.file, "打开电路图手绘板", onMenuDrawingBoard);
    a.file->addSeparator();

    QMenu* zeroing = a.file->addMenu(QStringLiteral("电表指针调零"));
    auto* zeroGroup = new QActionGroup(window);
    a.manualZeroing = choice(zeroing, zeroGroup, "需手动调零", onMenuManualZeroing, 1);
    a.zeroed = choice(zeroing, zeroGroup, "已调零免操作", onMenuManualZeroing, 0);

    QMenu* thickness = a.file->addMenu(QStringLiteral("导线粗细"));
    auto* thicknessGroup = new QActionGroup(window);
    const char* names[] = {"细导线", "中等导线", "粗导线", "特粗导线"};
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
    a.exit = item(a.file, "退出", onMenuExit);

    a.help = new QMenu(QStringLiteral("帮助(&H)"), window);
    a.manual = item(a.help, "使用帮助", onMenuHelp);
    a.about = item(a.help, "关于Varistell", onMenuAbout);

    // The keys everyone reaches for; held by the window too, so they work with the menus closed.
    a.newExperiment->setShortcut(QKeySequence::New);
    a.openExperiment->setShortcut(QKeySequence::Open);
    a.saveExperiment->setShortcut(QKeySequence::Save);
    a.manual->setShortcut(QKeySequence(Qt::Key_F1));
    window->addActions({a.newExperiment, a.openExperiment, a.saveExperiment, a.manual});

    menuButton(bar, "文件(&F)", a.file);
    menuButton(bar, "帮助(&H)", a.help);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QToolBar* buildExperimentToolbar(QMainWindow* window) {
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("实物工具条"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(20, 20));
    QStyle* style = window->style();
    struct Button {
        const char* text;
        const char* hint;
        QStyle::StandardPixmap icon;
        void (*handler)();
    };
    const Button buttons[] = {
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
    };
    for (const auto& b : buttons) {
        if (!b.text) {
            bar->addSeparator();
            continue;
        }
        QAction* a = bar->addAction(style->standardIcon(b.icon), QString::fromUtf8(b.text));
        a->setToolTip(QString::fromUtf8(b.hint));
        a->setObjectName(QString::fromUtf8(b.text));
        auto handler = b.handler;
        QObject::connect(a, &QAction::triggered, a, [handler] { handler(); });
    }
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}
