// The board canvas's mouse, the rotate and flip labels and the name box: each hands the event to
// the board's command and does what the command returns.
#include "board/model/boardState.h"
#include "board/qt/boardCanvasWidget.h"
#include "board/qt/boardPanel.h"
#include "board/qt/boardWindowCommands.h"
#include "board/qt/drawingBoardWindow.h"
#include "board/render/renderBoard.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/services.h"
#include "properties/qt/parameterDialog.h"
#include "properties/settingsPanel.h"
#include "properties/settingsPanelState.h"

// Effects run in a fixed order: message, panel page, panel refresh or clear, tool switch,
// annotation box, redraw, then the rubber band, which would be wiped by a redraw drawn after it.
// The clear confirmation and the name dialog come last. The steps that need the window are skipped
// when it is not open.
void applyBoardEffects(const BoardEffects& fx) {
    DrawingBoardWindow* w = drawingBoardWindow();
    if (!fx.message.empty()) services().messages->inform("提示：", fx.message, MessageIcon::Information);
    if (w && fx.page >= 0) w->panel()->setCurrentIndex(fx.page);
    if (fx.showPanelFor > 0) refreshSettingsPanel(kPanelTargetBoard, fx.showPanelFor);
    if (fx.clearPanel) {
        g_boardPanel = BoardPanelState{};
        if (w) w->panel()->clearPart();
    }
    if (fx.selectTool) switchBoardToSelectTool();
    if (w && fx.openAnnotationAt)
        w->annotationBox()->open(fx.openAnnotationAt->x, fx.openAnnotationAt->y, g_boardColour);
    if (fx.redraw) renderBoard();
    if (w && fx.wireRubberBand)
        w->canvas()->drawRubberBand(fx.wireRubberBand->from, fx.wireRubberBand->to,
                                    fx.wireRubberBand->colour);
    // Only a Yes answer clears; the clear's own effects go back through this function.
    if (fx.confirmClearDrawing &&
        services().messages->askYesNo("提示：", kConfirmClearDrawing, DefaultButton::No))
        applyBoardEffects(clearBoardDrawing());
    if (fx.openNameDialog) runParameterDialog(w);
}

void onBoardCanvasLeftDown(int x, int y) {
    // Any annotation being typed is committed before the press acts on the board.
    commitBoardAnnotation();
    applyBoardEffects(boardPress(x, y));
}

void onBoardCanvasMouseMove(int x, int y) {
    DrawingBoardWindow* w = drawingBoardWindow();
    // Without the window there is no canvas size to pass, so the move is dropped.
    if (!w) return;
    applyBoardEffects(boardMove(x, y, w->canvas()->width(), w->canvas()->height()));
}

void onBoardCanvasLeftUp(int x, int y) {
    applyBoardEffects(boardRelease(x, y));
}

void onBoardCanvasRightDown() {
    applyBoardEffects(boardRightPress());
}

void onBoardCanvasLostFocus() {
    applyBoardEffects(boardLostFocus());
}

void onBoardCanvasDoubleClick(int x, int y) {
    applyBoardEffects(boardDoubleClick(x, y));
}

void onBoardNameEditLeftDown() {
    applyBoardEffects(boardNameEditPress());
}

void onBoardTurnLabelLeftDown(SymbolTurn turn) {
    // The tool becomes select before the turn is applied to the selection.
    switchBoardToSelectTool();
    applyBoardEffects(boardTurnSelected(turn));
}
