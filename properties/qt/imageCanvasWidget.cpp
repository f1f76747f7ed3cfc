/*
 * Backs a fixed-size widget with an RGB32 image that drawing code paints through a QtCanvas.
 * paintEvent only copies that image to the screen, and mouse events reach the optional callbacks
 * in the image's own pixel coordinates.
 */
#include "properties/qt/imageCanvasWidget.h"

#include "platform/qt/qtCanvas.h"

#include <QMouseEvent>
#include <QPainter>

ImageCanvasWidget::ImageCanvasWidget(const QString& name, int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    setObjectName(name);
    image_.fill(Qt::white);
    setFixedSize(width, height);
    setMouseTracking(true);
}

void ImageCanvasWidget::draw(const std::function<void(Canvas&)>& paint) {
    {
        // The inner scope ends the QtCanvas's life before update() asks for a repaint of the
        // widget.
        QtCanvas canvas(image_);
        paint(canvas);
    }
    update();
}

// The old pixels stay at the top-left. Area the canvas gains is white, and pixels outside a
// smaller size are cut off.
void ImageCanvasWidget::resizeCanvas(int width, int height) {
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
    setFixedSize(width, height);
}

void ImageCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, image_);
}

// Only left-button presses are reported, and only when a handler is set; moves are reported
// whatever the buttons.
void ImageCanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onLeftDown)
        onLeftDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void ImageCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onLeftUp)
        onLeftUp(event->position().toPoint().x(), event->position().toPoint().y());
}

void ImageCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().toPoint().x(), event->position().toPoint().y());
}
