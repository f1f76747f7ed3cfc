/*
 * Connects the editor to the main window. installExperimentEditor fills the canvas hooks with the
 * editor's handlers and wraps the left press and double-click so a deletion refits the table. It
 * gives the editor a shell of tool switches and a way to raise the drawing board, and attaches a
 * ControlWatcher to the window. Hooks and shell are emptied when the window is destroyed, so
 * nothing calls into them afterwards.
 */
#include "app/experimentEditor.h"

#include "app/experimentWidgets.h"
#include "app/shellCommands.h"
#include "app/tableCanvas.h"
#include "app/windowHooks.h"
#include "area/edit/animationTimer.h"
#include "area/edit/canvasHandlers.h"
#include "area/edit/componentToggles.h"
#include "area/edit/editorShell.h"
#include "area/edit/gestureAbort.h"
#include "model/globals.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Mouse moves over the named controls end the gesture (the main window also ends it over every
// other control around the canvas); releases on the contact box and its caption toggle the
// selected component.
class ControlWatcher : public QObject {
  public:
    explicit ControlWatcher(QWidget* window) : QObject(window), window_(window) {
        // An empty object name stands for the window itself, as controls() returns it for that
        // name.
        for (const auto& control : kGestureAbortControls)
            for (QWidget* w : controls(control.objectName))
                watch(w);
        // These two get only the filter, not mouse tracking: they act on releases, which arrive
        // without it.
        for (const char* name : {"触点位编辑框", "触点位标签"})
            for (QWidget* w : controls(name))
                w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            // Events on the window are looked up under the empty name, the same key controls()
            // uses for it.
            const std::string name = watched == window_ ? "" : watched->objectName().toStdString();
            for (const auto& control : kGestureAbortControls)
                if (control.objectName == name) control.handler();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QString name = watched->objectName();
            if (name == QStringLiteral("触点位编辑框")) onContactEditLeftUp();
            if (name == QStringLiteral("触点位标签") && contactBoxEnabled()) toggleSelectedComponentState();
        }
        // Always false: each watched control still receives every event, and the watcher only adds
        // side effects.
        return false;
    }

  private:
    QList<QWidget*> controls(std::string_view name) const {
        if (name.empty()) return {window_};
        return window_->findChildren<QWidget*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    }
    void watch(QWidget* w) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    bool contactBoxEnabled() const {
        const auto boxes = controls("触点位编辑框");
        // Only the first box with that name is consulted; with none, a release on the caption does
        // nothing.
        return !boxes.empty() && boxes.front()->isEnabled();
    }
    QWidget* window_;
};

void raiseDrawingBoard() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Matched by object name, so every top-level window with that name is restored, raised and
        // activated.
        if (w->objectName() != QStringLiteral("电路图手绘板")) continue;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

// What the delete tool takes gives its room back, as opening and 开始 do: the table fits its
// contents again, even if the view must move.
std::function<void(int, int)> fittingWhatIsDeleted(void (*handler)(int, int)) {
    return [handler](int x, int y) {
        const ExperimentWidgets* w = experimentWidgets();
        // Other tools, or no canvas, call the handler unchanged; the return passes on its void
        // result.
        if (!g_currentTool.is(ToolType::Delete) || !w || !w->canvas) return handler(x, y);
        // Running the handler inside fitContentsWhile lets the table shrink to what is left after
        // the deletion.
        w->canvas->fitContentsWhile([&] { handler(x, y); });
    };
}

} // namespace

void installExperimentEditor(QWidget* mainWindow) {
    CanvasHooks hooks;
    hooks.leftPress = fittingWhatIsDeleted(onDisplayCanvasLeftDown);
    hooks.move = onDisplayCanvasMouseMove;
    hooks.leftRelease = onDisplayCanvasLeftUp;
    hooks.doubleClick = fittingWhatIsDeleted(onDisplayCanvasDoubleClick);
    hooks.rightPress = onDisplayCanvasRightDown;
    hooks.rightRelease = onDisplayCanvasRightUp;
    hooks.abortGesture = abortCanvasGesture;
    hooks.timerTick = onMotorTimerTick;
    setCanvasHooks(std::move(hooks));
    setEditorShell({switchToSelectTool, selectPowerTool, raiseDrawingBoard});
    // The watcher is a child of the main window and is deleted with it.
    new ControlWatcher(mainWindow);
    QObject::connect(mainWindow, &QObject::destroyed, [] {
        setCanvasHooks({});
        setEditorShell({});
    });
}
