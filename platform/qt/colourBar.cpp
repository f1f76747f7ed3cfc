#include "platform/qt/colourBar.h"

#include "platform/qt/colourBarBitmap.h"

#include <QMouseEvent>

// A label that shows the shared colour-bar bitmap stretched to its own width. A press maps back to
// bitmap coordinates to pick a colour, and a move only reports a hover.
ColourBar::ColourBar(const QString& name, QWidget* parent, int width) : QLabel(parent) {
    setObjectName(name);
    // The first bar made builds the shared bitmap.
    if (g_colourBarBitmap.isNull()) createColourBarBitmap();
    if (width <= 0) width = kColourBarWidth;
    setPixmap(QPixmap::fromImage(g_colourBarBitmap));
    setScaledContents(true);
    setFixedSize(width, kColourBarHeight);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("点击取色"));
}

void ColourBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onPick) return;
    QPoint p = event->position().toPoint();
    // Only x is scaled, since the height is fixed at the bitmap's: on a 100-wide bar, a press at x
    // 50 reads bitmap column 100.
    onPick(colourBarColourAt(p.x() * kColourBarWidth / width(), p.y()));
}

void ColourBar::mouseMoveEvent(QMouseEvent*) {
    if (onHover) onHover();
}
