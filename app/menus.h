#pragma once
// The emulated menu bar "菜单工具条": two buttons that pop up the menus "文件(&F)" and
// "帮助(&H)"; and the experiment toolbar "实物工具条".
#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

struct MenuActions {
    QMenu* file = nullptr;
    QMenu* help = nullptr;
    QAction* newExperiment = nullptr;
    QAction* openExperiment = nullptr;
    QAction* saveExperiment = nullptr;
    QAction* savePicture = nullptr;
    QAction* diagram = nullptr;
    QAction* drawingBoard = nullptr;
    QAction* manualZeroing = nullptr;
    QAction* zeroed = nullptr;
    std::array<QAction*, 4> thickness{}; // 1 to 4 pixels
    QAction* showRheostatLabels = nullptr;
    QAction* hideRheostatLabels = nullptr;
    QAction* showFire = nullptr;
    QAction* hideFire = nullptr;
    QAction* exit = nullptr;
    QAction* manual = nullptr;
    QAction* about = nullptr;
};

QToolBar* buildMenuBar(QMainWindow* window, MenuActions& actions);
QToolBar* buildExperimentToolbar(QMainWindow* window);
