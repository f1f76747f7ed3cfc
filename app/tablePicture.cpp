#include "app/tablePicture.h"

#include "area/render/tableDrawing.h"
#include "platform/qt/qtCanvas.h"

#include <QImage>
#include <QPainter>

void prepareTablePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawTableOn(QImage& image, QPoint deviceOrigin) {
    // Drawn where it lies in the table, so pictures go through the canvas's own blend, as on screen.
    QtCanvas canvas(image, deviceOrigin);
    prepareTablePainter(canvas.painter());
    drawExperimentTable(canvas);
}

void drawTableBand(QImage& band, int top) {
    drawTableOn(band, QPoint(0, top));
}
