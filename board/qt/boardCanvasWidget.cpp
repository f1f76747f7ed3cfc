/*
 * Keeps two pictures. One is the hidden back canvas's image, which drawAndPresent redraws in full
 * at the widget's size times its pixel ratio. The other is front_, a copy that paintEvent shows.
 * drawRubberBand paints only on front_, so the next drawAndPresent removes the band. Mouse and
 * focus events are passed on to the std::function callbacks, and each is skipped when empty.
 */
#include "board/qt/boardCanvasWidget.h"

#include "board/qt/boardCanvas.h"
#include "platform/qt/qtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

BoardBackCanvas::BoardBackCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("后绘画板"));
    // Never shown; it only holds the image.
    hide();
}

BoardCanvasWidget::BoardCanvasWidget(QWidget* parent) : QWidget(parent), back_(new BoardBackCanvas(this)) {
    setObjectName(QStringLiteral("前绘画板"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent always covers the whole widget, either in white or with the picture, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCanvasWidget::drawAndPresent(const std::function<void(Canvas&)>& draw) {
    // The back canvas has the screen's pixel density, so the symbols stay sharp on dense screens.
    const qreal ratio = devicePixelRatioF();
    // At least 1×1 so an unsized widget still gets a valid image; for example, 400×300 at ratio 2
    // gives 800×600.
    const QSize want = (QSizeF(size().expandedTo(QSize(1, 1))) * ratio).toSize();
    // The image is reallocated only when the size or ratio changes; otherwise it is reused and
    // drawn over.
    if (back_->image.size() != want || back_->image.devicePixelRatio() != ratio) {
        back_->image = QImage(want, QImage::Format_RGB32);
        back_->image.setDevicePixelRatio(ratio);
    }
    back_->resize(size());
    drawOnBoardImage(back_->image, draw);
    // front_ shares the back image's data until drawRubberBand detaches it.
    front_ = back_->image;
    update();
}

void BoardCanvasWidget::drawRubberBand(Point from, Point to, int colour) {
    if (front_.isNull()) return;
    front_.detach(); // the back canvas keeps the board without the band
    QtCanvas canvas(front_);
    canvas.painter().setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(colour, 2, PenStyle::Solid);
    canvas.line(from.x, from.y, to.x, to.y);
    update();
}

QImage BoardCanvasWidget::picture() const {
    // An empty picture, or one already at ratio 1, is returned as it is; otherwise it is scaled to
    // the widget's logical size.
    if (front_.isNull() || front_.devicePixelRatio() == 1.0) return front_;
    QImage logical = front_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logical.setDevicePixelRatio(1.0);
    return logical;
}

void BoardCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (front_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, front_);
}

namespace {
void call(const std::function<void(int, int)>& handler, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (handler) handler(p.x(), p.y());
}
} // namespace

void BoardCanvasWidget::mousePressEvent(QMouseEvent* e) {
    // Only a left press carries its position; a right press calls onRightPress without one, and
    // other buttons do nothing.
    if (e->button() == Qt::LeftButton)
        call(onLeftPress, e);
    else if (e->button() == Qt::RightButton && onRightPress)
        onRightPress();
}

void BoardCanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    call(onMove, e);
}

void BoardCanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) call(onLeftRelease, e);
}

void BoardCanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second click of a double-click raises only the double-click.
    if (e->button() == Qt::LeftButton)
        call(onDoubleClick, e);
    else
        mousePressEvent(e);
}

void BoardCanvasWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (onFocusLost) onFocusLost();
}
