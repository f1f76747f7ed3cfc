#include "app/tableCanvas.h"

#include "app/tablePicture.h"
#include "app/windowHooks.h"
#include "area/render/tableCanvasSize.h"
#include "model/globals.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

BackCanvas::BackCanvas(QWidget* parent) : QWidget(parent), images(prepareTablePainter) {
    setObjectName(QStringLiteral("后台画板"));
    hide();
}

TableCanvas::TableCanvas(QWidget* parent) : QWidget(parent), back_(new BackCanvas(this)) {
    setObjectName(QStringLiteral("显示画板"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
    watchedParent_ = parentWidget();
    if (watchedParent_) watchedParent_->installEventFilter(this);
}

QRect TableCanvas::view() const {
    const QWidget* parent = parentWidget();
    return parent ? rect() & QRect(-pos(), parent->size()) : rect();
}

void TableCanvas::drawAndPresent(const std::function<void(Canvas&)>& draw) {
    QRect shown = view();
    if (shown.isEmpty()) shown = QRect(0, 0, 1, 1);
    back_->resize(shown.size());
    // The back buffer has the screen's pixel density, so the pictures stay crisp on dense screens.
    update(back_->images.draw(shown, devicePixelRatioF(), draw));
}

void TableCanvas::fitTo(Point extent, bool scrolling) {
    const QWidget* parent = parentWidget();
    if (!parent) return;
    const TableFit fit = fitContents_                                ? TableFit::Contents
                         : heldButtons_ != Qt::NoButton || scrolling ? TableFit::GrowOnly
                                                                     : TableFit::KeepView;
    const Point size =
        tableCanvasSize(fit, extent, {-x(), -y()}, {parent->width(), parent->height()}, {width(), height()});
    if (QSize(size.x, size.y) != this->size()) resize(size.x, size.y);
}

void TableCanvas::fitContentsWhile(const std::function<void()>& change) {
    const bool outer = fitContents_;
    fitContents_ = true;
    change();
    fitContents_ = outer;
}

void TableCanvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect drawn = back_->images.view();
    QRegion rest(event->rect());
    if (!shownImage().isNull()) {
        p.drawImage(drawn.topLeft(), shownImage());
        rest -= drawn;
    }
    for (const QRect& r : rest)
        p.fillRect(r, Qt::white);
}

// Scrolling moves the canvas within its parent; the part in view is drawn before it is painted.
bool TableCanvas::event(QEvent* event) {
    const bool done = QWidget::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watchedParent_) watchedParent_->removeEventFilter(this);
        watchedParent_ = parentWidget();
        if (watchedParent_) watchedParent_->installEventFilter(this);
        noticeView();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        noticeView();
        break;
    default:
        break;
    }
    return done;
}

bool TableCanvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedParent_ && event->type() == QEvent::Resize) noticeView();
    return QWidget::eventFilter(watched, event);
}

void TableCanvas::noticeView() {
    if (view() != back_->images.view()) emit viewChanged();
}

namespace {
void callHook(const std::function<void(int, int)>& hook, QMouseEvent* e) {
    if (hook) hook(e->position().toPoint().x(), e->position().toPoint().y());
}
// While a button is held the canvas keeps the mouse even outside it. A part, wire end, clip or
// arrow dragged past the canvas's edge would land where no scroll reaches: the pointer is held to
// the canvas, which grows with the table, and what is dragged stays within reach.
void callHookWithin(const QWidget* canvas, const std::function<void(int, int)>& hook, QMouseEvent* e) {
    if (!hook) return;
    const QPoint p = e->position().toPoint();
    hook(std::clamp(p.x(), 0, std::max(0, canvas->width() - 1)),
         std::clamp(p.y(), 0, std::max(0, canvas->height() - 1)));
}
} // namespace

// The buttons held are known before the editor hears of the press or release, so what it redraws
// is sized for the gesture.
void TableCanvas::mousePressEvent(QMouseEvent* e) {
    heldButtons_ = e->buttons() | e->button();
    if (e->button() == Qt::LeftButton) {
        if (beforeLeftPress) beforeLeftPress();
        if (g_currentTool.is(ToolType::Annotation)) {
            if (annotationPress) annotationPress(e->position().toPoint().x(), e->position().toPoint().y());
            return;
        }
        callHook(canvasHooks().leftPress, e);
    } else if (e->button() == Qt::RightButton) {
        callHook(canvasHooks().rightPress, e);
    }
}

void TableCanvas::mouseMoveEvent(QMouseEvent* e) {
    heldButtons_ = e->buttons(); // a release lost to a message box ends here
    callHookWithin(this, canvasHooks().move, e);
}

void TableCanvas::mouseReleaseEvent(QMouseEvent* e) {
    heldButtons_ = e->buttons() & ~e->button();
    if (e->button() == Qt::LeftButton)
        callHookWithin(this, canvasHooks().leftRelease, e);
    else if (e->button() == Qt::RightButton)
        callHookWithin(this, canvasHooks().rightRelease, e);
}

void TableCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    heldButtons_ = e->buttons() | e->button();
    if (e->button() == Qt::LeftButton)
        callHook(canvasHooks().doubleClick, e);
    else
        mousePressEvent(e);
}
