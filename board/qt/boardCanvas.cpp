/*
 * Wraps a QImage in a QtCanvas with the board's render hints: shapes aliased, text smoothed and no
 * smooth pixmap scaling. It then runs the caller's drawing on it.
 */
#include "board/qt/boardCanvas.h"

#include "platform/qt/qtCanvas.h"

void drawOnBoardImage(QImage& image, const std::function<void(Canvas&)>& draw) {
    QtCanvas canvas(image);
    canvas.painter().setRenderHint(QPainter::Antialiasing, false);
    canvas.painter().setRenderHint(QPainter::TextAntialiasing);
    canvas.painter().setRenderHint(QPainter::SmoothPixmapTransform, false);
    draw(canvas);
}
