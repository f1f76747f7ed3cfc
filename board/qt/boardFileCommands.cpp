// The board's menus and toolbar: a new drawing, opening and saving drawings, the picture, the
// simplified diagram of the drawing, help, the laboratory and closing the board.
#include "board/model/boardState.h"
#include "board/qt/boardWindowCommands.h"
#include "board/qt/drawingBoardWindow.h"
#include "board/render/renderBoard.h"
#include "diagram/qt/diagramWindow.h"
#include "model/documentChanges.h"
#include "model/documentCommands.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/qt/pictureExport.h"

void clearBoard() {
    if (DrawingBoardWindow* w = drawingBoardWindow()) w->annotationBox()->discard();
    applyBoardEffects(clearBoardModel());
}

namespace {

// Asks first when the drawing holds unsaved work; the annotation being typed goes with it.
void newDrawing() {
    if (!confirmDiscardChanges(DocumentKind::Drawing)) return;
    clearBoard();
    markDocumentUnmodified(DocumentKind::Drawing);
}

void openDrawing() {
    if (confirmDiscardChanges(DocumentKind::Drawing)) openDocumentFile(2);
}

} // namespace

void onBoardMenuNewDrawing() {
    newDrawing();
}

void onBoardToolbarNewDrawing() {
    commitBoardAnnotation();
    newDrawing();
}

void onBoardMenuOpenDrawing() {
    openDrawing();
}

void onBoardToolbarOpenDrawing() {
    commitBoardAnnotation();
    openDrawing();
}

void onBoardMenuSaveDrawing() {
    commitBoardAnnotation();
    saveDocumentFile(2);
}

void onBoardMenuSavePicture() {
    commitBoardAnnotation();
    saveCanvasPicture(2, drawingBoardPicture());
}

void onBoardMenuBuildDiagram() {
    commitBoardAnnotation();
    // A wire in progress would be a wire the diagram does not know, a part still dragged a part
    // joined to nothing.
    applyBoardEffects(finishBoardGesture());
    applyBoardEffects(finishBoardWire());
    showSimplifiedDiagram(2, drawingBoardWindow());
}

void onBoardMenuHelp() {
    commitBoardAnnotation();
    DrawingBoardWindow* w = drawingBoardWindow();
    if (w && w->shell().openUserManual) w->shell().openUserManual();
}

void onBoardMenuExit() {
    commitBoardAnnotation();
    closeBoardWindow();
}

void onBoardToolbarLaboratory() {
    commitBoardAnnotation();
    DrawingBoardWindow* w = drawingBoardWindow();
    if (w && w->shell().showMainWindow) w->shell().showMainWindow();
}

void installDrawingDocumentHooks() {
    DocumentHooks hooks;
    hooks.beforeSave = [] {
        commitBoardAnnotation();
        applyBoardEffects(finishBoardGesture());
        applyBoardEffects(finishBoardWire());
    };
    hooks.clearTarget = [] { clearBoard(); };
    hooks.afterOpen = [] {
        switchBoardToSelectTool();
        renderBoard();
    };
    hooks.hasPendingEdit = [] {
        DrawingBoardWindow* w = drawingBoardWindow();
        return w && w->annotationBox()->holdsText();
    };
    setDocumentHooks(DocumentKind::Drawing, hooks);
}
