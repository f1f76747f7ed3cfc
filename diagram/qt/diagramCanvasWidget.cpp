/*
 * Qt widget that paints its stored picture at the top-left corner over a white fill, and repaints
 * whenever a new picture is set.
 */
#include "diagram/qt/diagramCanvasWidget.h"

#include <QPainter>

DiagramCanvasWidget::DiagramCanvasWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("电路图画板"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiagramCanvasWidget::setImage(const QImage& image) {
    image_ = image;
    update();
}

void DiagramCanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!image_.isNull()) p.drawImage(0, 0, image_);
}
