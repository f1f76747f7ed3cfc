#pragma once
// The drawing board window opened from a started main window, on the offscreen platform, with
// the scripted platform services; the board's canvas driven by mouse events at grid points.
#include "app/qt/mainWindowFixture.h"
#include "board/qt/drawingBoardWindow.h"
#include "model/point.h"

class BoardWindowTest : public MainWindowTest {
  protected:
    DrawingBoardWindow* board = nullptr;

    void SetUp() override;
    void TearDown() override;
    // Opens the board from the main window's toolbar (or brings it to the front).
    void openBoard();
    // Closes the board as its toolbar's "退出" does, and lets the closed window go.
    void closeBoard();

    template <class T> T* boardChild(const char* name) const {
        return board->findChild<T*>(QString::fromUtf8(name));
    }
    QWidget* canvas() const;
    // The canvas pixel of a grid point.
    static QPoint at(GridPoint g);

    // Mouse on the canvas, at canvas pixels.
    void press(QPoint p);
    void release(QPoint p);
    void moveTo(QPoint p, bool buttonHeld = false);
    void click(QPoint p);
    void doubleClick(QPoint p);
    void rightClick(QPoint p);
    // Press, move in steps with the button held, release.
    void drag(QPoint from, QPoint to);

    // Chooses a box entry (1..15) or a tool button ("手绘_选择", "手绘_导线", "手绘_删除").
    void chooseEntry(int entry);
    void chooseTool(const char* buttonName);
    // Places a part of the box entry centred on the grid point.
    void place(int entry, GridPoint centre);
    // Draws a wire with the wire tool through the grid points, ending it with a right click when
    // its last point joins nothing.
    void wire(std::initializer_list<GridPoint> points, bool endWithRightClick = false);
    // Presses a toolbar button of the board by its text.
    void toolbarButton(const char* text);
};
