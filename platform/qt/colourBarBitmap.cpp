/*
 * Builds the shared colour-bar bitmap pixel by pixel, then answers colour lookups on it by
 * converting the pixel through fromQColor.
 */
#include "platform/qt/colourBarBitmap.h"

#include "platform/qt/qtCanvas.h"

#include <QColor>

QImage g_colourBarBitmap;

void createColourBarBitmap() {
    QImage image(kColourBarWidth, kColourBarHeight, QImage::Format_RGB32);
    const int blackEnd = 12, greyEnd = 36;
    for (int x = 0; x < kColourBarWidth; ++x) {
        for (int y = 0; y < kColourBarHeight; ++y) {
            QColor c;
            if (x < blackEnd) {
                c = Qt::black;
            } else if (x < greyEnd) {
                // The ramp runs from 0 at x 12 to 255 at x 35, the last grey column.
                int v = 255 * (x - blackEnd) / (greyEnd - blackEnd - 1);
                c = QColor(v, v, v);
            } else {
                // At x 36 the hue is 0, and it stays below 359 up to the last column.
                int hue = 359 * (x - greyEnd) / (kColourBarWidth - greyEnd);
                bool upper = y < kColourBarHeight / 2;
                c = QColor::fromHsv(hue, 255, upper ? 255 : 150);
            }
            image.setPixel(x, y, c.rgb());
        }
    }
    g_colourBarBitmap = image;
}

int colourBarColourAt(int x, int y) {
    // valid is also false while the bitmap is still null, so a lookup before it is built gives 0.
    if (!g_colourBarBitmap.valid(x, y)) return 0;
    return fromQColor(QColor(g_colourBarBitmap.pixel(x, y)));
}
