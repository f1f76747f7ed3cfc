#include "app/tablePicture.h"

#include "area/render/tableDrawing.h"
#include "platform/qt/qtCanvas.h"

#include <QImage>
#include <QPainter>

void drawTableBand(QImage& band, int top) {
    // Drawn where it lies in the table, so pictures go through the canvas's own blend, as on screen.
    QtCanvas canvas(band, QPoint(0, top));
    // The table canvas's painter: smooth lines and pictures.
    canvas.painter().setRenderHint(QPainter::Antialiasing);
    canvas.painter().setRenderHint(QPainter::SmoothPixmapTransform);
    drawExperimentTable(canvas);
}
