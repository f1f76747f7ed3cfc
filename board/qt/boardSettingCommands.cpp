// The drawing habits, the grid icon and the arrow spinners of the board window.
#include "board/model/boardSettings.h"
#include "board/model/boardState.h"
#include "board/qt/boardPanel.h"
#include "board/qt/boardWindowCommands.h"
#include "board/qt/drawingBoardWindow.h"
#include "board/render/renderBoard.h"

#include <QAction>

// Checks the first item of each pair when its global is nonzero and the second when it is zero;
// the exclusive group unchecks the other item. Does nothing while the board window is closed.
void showBoardHabitChecks() {
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    BoardMenuActions& a = w->menuActions();
    (g_boardNamesInCircle ? a.namesInCircle : a.namesOutsideCircle)->setChecked(true);
    (g_boardShowPolarity ? a.showPolarity : a.hidePolarity)->setChecked(true);
    (g_boardShowNames ? a.showNames : a.hideNames)->setChecked(true);
}

namespace {

void changeHabit(BoardHabit habit, int on) {
    // Any annotation being typed is committed first, before the habit changes and the board is
    // redrawn.
    commitBoardAnnotation();
    setBoardHabit(habit, on);
    showBoardHabitChecks();
    // Redraws the board so its parts show the new habit.
    renderBoard();
}

} // namespace

void onBoardMenuShowNames() {
    changeHabit(BoardHabit::ShowNames, 1);
}

void onBoardMenuHideNames() {
    changeHabit(BoardHabit::ShowNames, 0);
}

void onBoardMenuNamesInCircle() {
    changeHabit(BoardHabit::NamesInCircle, 1);
}

void onBoardMenuNamesOutsideCircle() {
    changeHabit(BoardHabit::NamesInCircle, 0);
}

void onBoardMenuShowPolarity() {
    changeHabit(BoardHabit::ShowPolarity, 1);
}

void onBoardMenuHidePolarity() {
    changeHabit(BoardHabit::ShowPolarity, 0);
}

void onBoardMenuRestoreDefaults() {
    // Runs in the same order as changeHabit, but restores all habits at once.
    commitBoardAnnotation();
    restoreBoardHabits();
    showBoardHabitChecks();
    renderBoard();
}

void onBoardGridIconDoubleClick() {
    // Any value other than 1 becomes 1 and 1 becomes 0, so 0 gives 1 and 1 gives 0.
    g_boardGridShown = g_boardGridShown == 1 ? 0 : 1;
    // The icon is updated only while the window exists, but the board is rendered in either case.
    if (DrawingBoardWindow* w = drawingBoardWindow()) w->panel()->showGridIcon(g_boardGridShown == 1);
    renderBoard();
}

namespace {

// After a spinner: the boxes and the preview follow, and the blade and shaft show their limit.
void showArrowStep(bool withLimit) {
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!w) return;
    w->panel()->showArrowSettings();
    // Only the blade and shaft spinners pass true and so show the shaft limit hint; the type
    // spinner does not.
    if (withLimit) w->showHint(boardShaftLimitHint());
}

} // namespace

void onBoardArrowTypeSpinnerStep(int step) {
    stepBoardArrowType(step);
    showArrowStep(false);
}

void onBoardArrowBladeSpinnerStep(int step) {
    stepBoardArrowBlade(step);
    showArrowStep(true);
}

void onBoardArrowShaftSpinnerStep(int step) {
    stepBoardArrowShaft(step);
    showArrowStep(true);
}
