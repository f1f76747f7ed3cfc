#include "app/tablePicture.h"

#include "area/render/tableDrawing.h"
#include "platform/qt/qtCanvas.h"

#include <QImage>
#include <QPainter>

void drawTableBand(QImage& band, int top) {
    QtCanvas canvas(band);
    // The table canvas's painter: smooth lines and pictures.
    canvas.painter().setRenderHint(QPainter::Antialiasing);
    canvas.painter().setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.painter().translate(0, -top);
    drawExperimentTable(canvas);
}
