/*
 * Shows the shared colour-bar bitmap at a fixed size, reports the colour under a left press
 * through onPick and any pointer move through onHover.
 */
#include "app/colourBar.h"

#include "platform/qt/colourBarBitmap.h"

#include <QMouseEvent>

ColourBar::ColourBar(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    // The bitmap is built by the first bar created and reused by every later one.
    if (g_colourBarBitmap.isNull()) createColourBarBitmap();
    setPixmap(QPixmap::fromImage(g_colourBarBitmap));
    setFixedSize(kColourBarWidth, kColourBarHeight);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("点击取色"));
}

void ColourBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onPick) return;
    QPoint p = event->position().toPoint();
    onPick(colourBarColourAt(p.x(), p.y()));
}

void ColourBar::mouseMoveEvent(QMouseEvent*) {
    if (onHover) onHover();
}
