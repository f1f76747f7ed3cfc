#pragma once
// The board window's menu bar "菜单工具条" (two buttons that pop up "文件(&F)" and "帮助(&H)",
// the drawing habits a submenu of the first) and its toolbar "手绘工具条".
class QAction;
class QMenu;
class QToolBar;
class QWidget;

struct BoardMenuActions {
    QMenu* file = nullptr;
    QMenu* help = nullptr;
    QAction* newDrawing = nullptr;
    QAction* openDrawing = nullptr;
    QAction* saveDrawing = nullptr;
    QAction* savePicture = nullptr;
    QAction* diagram = nullptr;
    QAction* namesInCircle = nullptr;
    QAction* namesOutsideCircle = nullptr;
    QAction* showPolarity = nullptr;
    QAction* hidePolarity = nullptr;
    QAction* showNames = nullptr;
    QAction* hideNames = nullptr;
    QAction* restoreDefaults = nullptr;
    QAction* exit = nullptr;
    QAction* manual = nullptr;
};

QToolBar* buildBoardMenuBar(QWidget* window, BoardMenuActions& actions);
QToolBar* buildBoardToolbar(QWidget* window);
