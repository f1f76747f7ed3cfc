/*
 * Implements PropertiesHost on Qt. Redraws, hints and dial drawings go to hooks that
 * installPropertiesUi fills, and panel changes go to a SettingsPanelBinder. The instrument windows
 * are kept in windows_, keyed by which window, with one at most of each. openWindow creates a
 * window, runs the core's created handler, shows the window and then hands its buffered draw to
 * canvasRegistered. destroyWindow and a user's close both run the destroying handlers, which
 * unregister the canvas. Size queries give frame sizes, or 0 when the window is absent.
 */
#include "properties/qt/qtPropertiesHost.h"
#include "properties/instrumentWindowEvents.h"

#include "platform/qt/qtString.h"
#include "properties/dialWindows.h"
#include "properties/multimeterWindow.h"
#include "properties/qt/parameterDialog.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {
constexpr int kTitleBarHeight = 19;
}

QtPropertiesHost::QtPropertiesHost(QWidget* mainWindow, QWidget* panel)
    : mainWindow_(mainWindow), binder_(new SettingsPanelBinder(panel)) {}

QtPropertiesHost::~QtPropertiesHost() {
    // Deleting each window still held runs its destroying handlers through its destructors.
    for (auto& [which, window] : windows_)
        if (window) delete window.data();
}

InstrumentWindowWidget* QtPropertiesHost::window(InstrumentWindow which) const {
    auto found = windows_.find(which);
    return found == windows_.end() ? nullptr : found->second.data();
}

void QtPropertiesHost::redrawTable(int updateReadings) {
    // Each hook is optional; an unset hook makes the call do nothing.
    if (redraw) redraw(updateReadings);
}

void QtPropertiesHost::redrawBoard() {
    if (redrawBoardHook) redrawBoardHook();
}

void QtPropertiesHost::showHint(const std::string& text) {
    if (hint) hint(text);
}

void QtPropertiesHost::drawEnlargedDial(int slot) {
    // The static_cast relies on openWindow creating only MeterDialWindow for Dial1 and Dial2.
    // Nothing is drawn if the window is not open or paintDial is unset.
    auto* dial =
        static_cast<MeterDialWindow*>(window(slot == 1 ? InstrumentWindow::Dial1 : InstrumentWindow::Dial2));
    if (dial && paintDial) dial->drawBuffered([&](Canvas& canvas) { paintDial(canvas, slot); });
}

void QtPropertiesHost::drawMultimeterWindow() {
    auto* meter = static_cast<MultimeterWindow*>(window(InstrumentWindow::Multimeter));
    if (meter && paintMultimeter) meter->drawBuffered([&](Canvas& canvas) { paintMultimeter(canvas); });
}

void QtPropertiesHost::settingsPanelChanged() {
    binder_->syncPanel();
}

void QtPropertiesHost::boardPanelChanged() {
    binder_->syncBoardPanel();
}

void QtPropertiesHost::runParameterDialog() {
    ::runParameterDialog(mainWindow_);
}

void QtPropertiesHost::openWindow(InstrumentWindow which) {
    // A window that is already open is left as it is, so opening it twice does nothing.
    if (window(which)) return;
    InstrumentWindowWidget* created = nullptr;
    switch (which) {
    case InstrumentWindow::ResistanceBox:
        created = new ResistanceBoxWindow(mainWindow_);
        break;
    case InstrumentWindow::Dial1:
        created = new MeterDialWindow(1, mainWindow_);
        break;
    case InstrumentWindow::Dial2:
        created = new MeterDialWindow(2, mainWindow_);
        break;
    case InstrumentWindow::Multimeter:
        created = new MultimeterWindow(mainWindow_);
        break;
    }
    // The window is stored before the created handler runs, so that handler can already reach it
    // through window() and the other host calls.
    windows_[which] = created;
    // The resistance box never registers a canvas, so only dials and the multimeter unregister
    // when they go.
    created->onDestroying = [this, which] {
        if (canvasRegistered && which != InstrumentWindow::ResistanceBox) canvasRegistered(which, nullptr);
    };
    runInstrumentWindowCreated(which);
    created->show();
    // Without the hook the window is still shown, but the renderer gets no draw callback for it.
    if (!canvasRegistered) return;
    if (auto* dial = dynamic_cast<MeterDialWindow*>(created))
        canvasRegistered(which,
                         [dial](const std::function<void(Canvas&)>& paint) { dial->drawBuffered(paint); });
    if (auto* meter = dynamic_cast<MultimeterWindow*>(created))
        canvasRegistered(which,
                         [meter](const std::function<void(Canvas&)>& paint) { meter->drawBuffered(paint); });
}

void QtPropertiesHost::destroyWindow(InstrumentWindow which) {
    InstrumentWindowWidget* w = window(which);
    if (!w) return;
    // Erasing first makes window(which) return nullptr while the destroying handlers run.
    // deleteLater leaves the deletion to the event loop, and the destructor's runDestroying then
    // returns at once.
    windows_.erase(which);
    w->runDestroying();
    w->hide();
    w->deleteLater();
}

void QtPropertiesHost::bringToFront(InstrumentWindow which) {
    if (InstrumentWindowWidget* w = window(which)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void QtPropertiesHost::setWindowCaption(InstrumentWindow which, const std::string& caption) {
    if (InstrumentWindowWidget* w = window(which)) w->setWindowTitle(toQ(caption));
}

void QtPropertiesHost::moveWindow(InstrumentWindow which, int left, int top) {
    InstrumentWindowWidget* w = window(which);
    if (!w) return;
    // The place is that of the window with its title bar. A window just shown does not know its
    // frame yet, and a plain move would put its client area there and its title bar above the
    // screen, where it can be neither dragged nor closed.
    if (QWindow* handle = w->windowHandle(); handle && w->isVisible())
        handle->setFramePosition(QPoint(left, top));
    else
        w->move(left, top);
}

int QtPropertiesHost::windowWidth(InstrumentWindow which) {
    InstrumentWindowWidget* w = window(which);
    // frameGeometry includes the title bar and borders, matching the sizes the core designs with.
    return w ? w->frameGeometry().width() : 0;
}

int QtPropertiesHost::windowHeight(InstrumentWindow which) {
    InstrumentWindowWidget* w = window(which);
    return w ? w->frameGeometry().height() : 0;
}

void QtPropertiesHost::setWindowHeight(InstrumentWindow which, int height) {
    // Designed heights include the title bar, which Qt keeps outside the client area.
    if (InstrumentWindowWidget* w = window(which))
        w->resize(w->width(), std::max(1, height - kTitleBarHeight));
}

void QtPropertiesHost::setDialCanvasHeight(InstrumentWindow which, int height) {
    // Only dial windows have a canvas height; for any other window the dynamic_cast gives nullptr
    // and nothing changes.
    if (auto* dial = dynamic_cast<MeterDialWindow*>(window(which))) dial->setCanvasHeight(height);
}

ScreenRect QtPropertiesHost::tableCanvasOnScreen() {
    // Uses the main window itself when no child has that object name, and returns an empty rect
    // when the main window is gone.
    QWidget* canvas = mainWindow_ ? mainWindow_->findChild<QWidget*>(QStringLiteral("显示画板")) : nullptr;
    QWidget* area = canvas ? canvas : mainWindow_.data();
    if (!area) return {};
    // The part of the table on the screen: the canvas may be larger than the window and scrolled.
    QRect shown = area->visibleRegion().boundingRect();
    // An empty visible region, as for a widget that is not shown, falls back to the widget's full
    // rectangle.
    if (shown.isEmpty()) shown = area->rect();
    const QPoint topLeft = area->mapToGlobal(shown.topLeft());
    // right and bottom lie one past the area: a 200 x 100 area at (10, 20) gives (10, 20, 210,
    // 120).
    return {topLeft.x(), topLeft.y(), topLeft.x() + shown.width(), topLeft.y() + shown.height()};
}

int QtPropertiesHost::mainWindowTop() {
    return mainWindow_ ? mainWindow_->frameGeometry().top() : 0;
}

int QtPropertiesHost::screenWidth() {
    // Only the primary screen counts; with no screen the width is 1024, the same as the base
    // host's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}
