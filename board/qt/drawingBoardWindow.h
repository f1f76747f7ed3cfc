#pragma once
// The drawing board window "电路图手绘板": the menu bar and toolbar, the tool box with
// "手绘_选择", "手绘_删除", "手绘_导线" and the colour strip "手绘导线标签", the component box, the
// canvas "前绘画板" with its annotation edit box "手绘注释编辑框", the panel "手绘选择夹" and the
// hint box "手绘提示超级编辑框". One board window at a time: it owns the board's model while it
// is open, and closing it empties the board.
#include "board/qt/boardMenus.h"

#include <QImage>
#include <QWidget>

#include <functional>

class AnnotationEditBox;
class BoardCanvasWidget;
class BoardComponentBox;
class BoardPanel;
class HintBox;
class QLabel;
class QRadioButton;
class QToolBar;

// What the board asks of the rest of the program.
struct BoardWindowShell {
    std::function<void()> showMainWindow; // "实验室": the main window un-minimised and in front
    std::function<void()> openUserManual;
};

class DrawingBoardWindow : public QWidget {
  public:
    explicit DrawingBoardWindow(BoardWindowShell shell);
    ~DrawingBoardWindow() override;

    BoardCanvasWidget* canvas() const { return canvas_; }
    BoardComponentBox* componentBox() const { return box_; }
    BoardPanel* panel() const { return panel_; }
    HintBox* hintBox() const { return hint_; }
    AnnotationEditBox* annotationBox() const { return annotations_; }
    BoardMenuActions& menuActions() { return menu_; }
    const BoardWindowShell& shell() const { return shell_; }
    // Checks the tool button of g_boardTool (none for the other tools) and its box entry.
    void showToolChecks();
    void showColour(int colour);
    void showHint(const std::string& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void onDrawingBoardWindowCreated();
    void onDrawingBoardWindowResized();
    void onDrawingBoardWindowDestroying();
    void buildToolBox();
    void connectControls();

    BoardWindowShell shell_;
    BoardMenuActions menu_;
    QToolBar* menuBar_;
    QToolBar* toolbar_;
    QLabel* toolFrame_ = nullptr;
    QLabel* toolTitle_ = nullptr;
    QRadioButton* select_ = nullptr;
    QRadioButton* erase_ = nullptr;
    QRadioButton* wire_ = nullptr;
    QLabel* colourStrip_ = nullptr;
    BoardComponentBox* box_;
    BoardCanvasWidget* canvas_;
    HintBox* hint_;
    BoardPanel* panel_;
    AnnotationEditBox* annotations_;
    bool layoutEnabled_ = true; // not while minimised
    bool released_ = false;     // the board let go of its model and pictures
};

// Opens the board window, or brings it to the front when it is open.
DrawingBoardWindow* showDrawingBoard(const BoardWindowShell& shell = {});
// The open board window, or nullptr.
DrawingBoardWindow* drawingBoardWindow();
// Closes the board window (asking first when the drawing holds unsaved changes); false when the
// board stays open.
bool closeBoardWindow();
// What the board canvas shows, one pixel per canvas pixel; a null picture while no board is open.
QImage drawingBoardPicture();
