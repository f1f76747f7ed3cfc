/*
 * Drives the drawing board window for tests. SetUp opens the board through the main window's menu
 * command and keeps its pointer in board. TearDown deletes whatever board window is still open
 * before the main window's own teardown. The mouse helpers build QMouseEvents at canvas pixels and
 * send them synchronously to the canvas, so each press, move or release is handled before the call
 * returns. Higher steps such as place and wire combine an entry or tool choice with those clicks,
 * and closeBoard goes through toolbarButton, which finds an action by its text.
 */
#include "board/qt/boardWindowFixture.h"

#include "app/menuCommands.h"
#include "board/model/boardGrid.h"
#include "board/model/boxEntries.h"
#include "board/qt/boardComponentBox.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

void BoardWindowTest::SetUp() {
    MainWindowTest::SetUp();
    openBoard();
}

void BoardWindowTest::TearDown() {
    // drawingBoardWindow() is asked again rather than relying on board, because a test may already
    // have closed the board; deleting a null pointer does nothing.
    delete drawingBoardWindow();
    board = nullptr;
    MainWindowTest::TearDown();
}

void BoardWindowTest::openBoard() {
    onMenuDrawingBoard();
    board = drawingBoardWindow();
    // ASSERT_NE returns only from openBoard, not from the calling test, though the failure is
    // still recorded.
    ASSERT_NE(board, nullptr);
    // Runs pending events so that work queued by opening the window is done before the test
    // touches its widgets.
    QApplication::processEvents();
}

void BoardWindowTest::closeBoard() {
    toolbarButton("退出");
    // Flushing DeferredDelete events deletes a window that was closed with deleteLater now, so the
    // re-read below sees the board as it stands after the close.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    board = drawingBoardWindow();
}

QWidget* BoardWindowTest::canvas() const {
    return boardChild<QWidget>("前绘画板");
}

QPoint BoardWindowTest::at(GridPoint g) {
    const Point p = boardPixelOf(g);
    return {p.x, p.y};
}

namespace {
void send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    // The local position is on the canvas and the global one is mapped from it, so handlers that
    // read either one agree; button is the button that changed, and held is the set of buttons
    // down after the event, so a release passes NoButton.
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

void BoardWindowTest::press(QPoint p) {
    // Sent events do not move focus, so the canvas is given focus here as a real press would.
    canvas()->setFocus();
    send(canvas(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void BoardWindowTest::release(QPoint p) {
    send(canvas(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void BoardWindowTest::moveTo(QPoint p, bool buttonHeld) {
    send(canvas(), QEvent::MouseMove, p, Qt::NoButton, buttonHeld ? Qt::LeftButton : Qt::NoButton);
}

void BoardWindowTest::click(QPoint p) {
    press(p);
    release(p);
}

void BoardWindowTest::doubleClick(QPoint p) {
    click(p);
    // Follows the press, release, double-click, release order that Qt delivers for a real double
    // click, so the first click is complete before the double-click event arrives.
    send(canvas(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    release(p);
}

void BoardWindowTest::rightClick(QPoint p) {
    send(canvas(), QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    send(canvas(), QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
}

void BoardWindowTest::drag(QPoint from, QPoint to) {
    press(from);
    for (int i = 1; i <= 4; ++i)
        moveTo(from + (to - from) * i / 4, true);
    release(to);
}

void BoardWindowTest::chooseEntry(int entry) {
    BoardComponentBox* box = board->componentBox();
    // Page to the entry when its button is on the other page.
    if (entry - box->scroll() < 1 || entry - box->scroll() > box->buttonCount())
        QTest::mouseClick(box->pager(), Qt::LeftButton);
    // Buttons are numbered from 1 on the visible page and shifted by scroll; with scroll 1, entry
    // 3 is button 2.
    QRadioButton* b = box->button(entry - box->scroll());
    ASSERT_NE(b, nullptr) << entry;
    b->click();
}

void BoardWindowTest::chooseTool(const char* buttonName) {
    auto* b = boardChild<QRadioButton>(buttonName);
    ASSERT_NE(b, nullptr) << buttonName;
    b->click();
}

void BoardWindowTest::place(int entry, GridPoint centre) {
    chooseEntry(entry);
    click(at(centre));
}

void BoardWindowTest::wire(std::initializer_list<GridPoint> points, bool endWithRightClick) {
    chooseTool("手绘_导线");
    for (GridPoint g : points) {
        // The move comes before the press so that the canvas tracks the pointer at the point
        // first, as with a real mouse.
        moveTo(at(g));
        click(at(g));
    }
    // The right click lands on the last point, so the list must not be empty when
    // endWithRightClick is set.
    if (endWithRightClick) rightClick(at(*(points.end() - 1)));
}

void BoardWindowTest::toolbarButton(const char* text) {
    auto* bar = boardChild<QToolBar>("手绘工具条");
    ASSERT_NE(bar, nullptr);
    // The UTF-8 literal must match the action's text exactly; the first matching action is
    // triggered, and if none matches the test fails.
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf8(text)) {
            a->trigger();
            return;
        }
    FAIL() << "no toolbar button " << text;
}
