// The experiment's commands: clearing, new, open, save, the drawing board and the diagram, exit.
#include "app/experimentWidgets.h"
#include "app/menuCommands.h"
#include "app/settingsPanel.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "area/edit/gestureState.h"
#include "area/render/renderArea.h"
#include "board/qt/drawingBoardWindow.h"
#include "diagram/qt/diagramWindow.h"
#include "model/documentChanges.h"
#include "model/documentCommands.h"
#include "model/globals.h"
#include "platform/qt/annotationEditBox.h"
#include "platform/services.h"
#include "properties/dialWindows.h"
#include "properties/settingsPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// The instrument windows close through their own destroying handlers, which clear their flags;
// whatever is left the model clears too, so no window outlives its meter's record.
void closeInstrumentWindows() {
    closeAllInstrumentWindows();
    resetInstrumentWindowGlobals();
}

void emptySettingsPanel(const ExperimentWidgets& w) {
    QGroupBox* group = w.settings->componentGroup();
    for (QLineEdit* edit : group->findChildren<QLineEdit*>()) {
        edit->clear();
        edit->setEnabled(true);
    }
    if (auto* r = group->findChild<QLineEdit*>(QStringLiteral("电阻值编辑框"))) r->setStyleSheet({});
    if (auto* icon = group->findChild<QLabel*>(QStringLiteral("实物问对框"))) icon->clear();
    if (auto* d = w.window->findChild<QLabel*>(QStringLiteral("元件说明标签"))) d->clear();
    w.settings->resetCaptions();
}

void newExperiment() {
    if (!confirmDiscardChanges(DocumentKind::Experiment)) return;
    clearExperiment();
    markDocumentUnmodified(DocumentKind::Experiment);
    selectPowerTool();
}

} // namespace

void clearExperiment() {
    const ExperimentWidgets* w = experimentWidgets();
    if (w) w->annotations->discard();
    closeInstrumentWindows();
    services().sound->stopBell();
    resetExperimentModel();
    resetGestureState();
    clearSettingsPanel();
    if (w) emptySettingsPanel(*w);
    // A new or opened experiment starts at the top left of a table as large as its contents.
    if (w && w->canvas)
        w->canvas->fitContentsWhile([] { renderArea(0); });
    else
        renderArea(0);
}

void onMenuNewExperiment() {
    newExperiment();
}

void onToolbarNewExperiment() {
    commitExperimentAnnotation();
    newExperiment();
}

void onMenuOpenExperiment() {
    if (confirmDiscardChanges(DocumentKind::Experiment)) openDocumentFile(1);
}

void onMenuSaveExperiment() {
    commitExperimentAnnotation();
    saveDocumentFile(1);
}

void onMenuSavePicture() {
    commitExperimentAnnotation();
    saveCanvasPicture(1);
}

void onMenuSimplifiedDiagram() {
    commitExperimentAnnotation();
    const ExperimentWidgets* w = experimentWidgets();
    showSimplifiedDiagram(1, w ? w->window : nullptr);
}

void onMenuDrawingBoard() {
    commitExperimentAnnotation();
    BoardWindowShell shell;
    shell.showMainWindow = [] {
        const ExperimentWidgets* w = experimentWidgets();
        if (!w) return;
        w->window->setWindowState(w->window->windowState() & ~Qt::WindowMinimized);
        w->window->raise();
        w->window->activateWindow();
    };
    shell.openUserManual = openUserManual;
    showDrawingBoard(shell);
}

void onMenuHelp() {
    commitExperimentAnnotation();
    openUserManual();
}

void onMenuExit() {
    commitExperimentAnnotation();
    if (const ExperimentWidgets* w = experimentWidgets()) w->window->close();
}

// The document commands' hooks for the experiment: what the window does around opening and saving.
void installExperimentDocumentHooks() {
    DocumentHooks hooks;
    hooks.beforeSave = [] { commitExperimentAnnotation(); };
    hooks.clearTarget = [] { clearExperiment(); };
    hooks.afterOpen = [] {
        switchToSelectTool();
        solveExperiment();
    };
    hooks.hasPendingEdit = [] {
        const ExperimentWidgets* w = experimentWidgets();
        return w && w->annotations->holdsText();
    };
    setDocumentHooks(DocumentKind::Experiment, hooks);
}
