#include "platform/qt/textInk.h"

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {
// The device pixels inked on a clear image; empty when none.
QRect inkOf(const QImage& image) {
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(px[x]) != 0) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = y;
            }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}
} // namespace

// Drawn with room around it, and with more room while the ink reaches the edge.
PixelRect measureTextInk(const QFont& font, const QString& text, qreal ratio, QPainter::RenderHints hints) {
    const QFontMetrics metrics(font);
    const int advance = std::max(metrics.horizontalAdvance(text), 0), line = std::max(metrics.height(), 1);
    constexpr int kMargin = 2;
    for (int room = 2 * line; room <= 64 * line; room *= 2) {
        QImage scratch(static_cast<int>(std::ceil((advance + 2 * room) * ratio)),
                       static_cast<int>(std::ceil((line + 2 * room) * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(ratio);
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            p.setRenderHints(hints);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(room, room + metrics.ascent(), text);
        }
        const QRect ink = inkOf(scratch);
        if (ink.isEmpty()) return {};
        if (ink.left() == 0 || ink.top() == 0 || ink.right() == scratch.width() - 1 ||
            ink.bottom() == scratch.height() - 1)
            continue;
        const int left = static_cast<int>(std::floor(ink.left() / ratio)) - room - kMargin;
        const int top = static_cast<int>(std::floor(ink.top() / ratio)) - room - kMargin;
        const int right = static_cast<int>(std::ceil((ink.right() + 1) / ratio)) - room + kMargin;
        const int bottom = static_cast<int>(std::ceil((ink.bottom() + 1) / ratio)) - room + kMargin;
        return {left, top, right - left, bottom - top};
    }
    constexpr int kFar = 1 << 20; // ink beyond all reason: the whole canvas
    return {-kFar, -kFar, 2 * kFar, 2 * kFar};
}
