#include "platform/qt/textInk.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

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
// How far the glyphs' outlines, placed as the text is laid out, reach beyond the line's box
// (advance x height): stacked marks sit far above or below their letter.
int outlineReach(const QFont& font, const QString& text, int advance, int line) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QRectF outlines;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype k = 0; k < glyphs.size() && k < at.size(); ++k)
            outlines |= raw.boundingRect(glyphs[k]).translated(at[k]);
    }
    const double reach = std::max(
        {-outlines.left(), -outlines.top(), outlines.right() - advance, outlines.bottom() - line, 0.0});
    return static_cast<int>(std::ceil(std::min(reach, 1e5)));
}
} // namespace

// Drawn with room around it, and with more room while the ink comes within a line of the edge
// (stacked marks leave gaps: ink cut off at the edge need not touch it).
PixelRect measureTextInk(const QFont& font, const QString& text, qreal ratio, QPainter::RenderHints hints) {
    const QFontMetrics metrics(font);
    const int advance = std::max(metrics.horizontalAdvance(text), 0), line = std::max(metrics.height(), 1);
    constexpr int kMargin = 2;
    const int reach = outlineReach(font, text, advance, line);
    constexpr int kFar = 1 << 20; // ink beyond all reason: the whole canvas
    constexpr int kFurthestReach = 2048;
    if (reach > kFurthestReach) return {-kFar, -kFar, 2 * kFar, 2 * kFar};
    const int firstRoom = 2 * line + reach;
    for (int room = firstRoom; room <= 8 * firstRoom; room *= 2) {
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
        const int near = static_cast<int>(std::ceil(line * ratio));
        if (ink.left() < near || ink.top() < near || ink.right() >= scratch.width() - near ||
            ink.bottom() >= scratch.height() - near)
            continue;
        const int left = static_cast<int>(std::floor(ink.left() / ratio)) - room - kMargin;
        const int top = static_cast<int>(std::floor(ink.top() / ratio)) - room - kMargin;
        const int right = static_cast<int>(std::ceil((ink.right() + 1) / ratio)) - room + kMargin;
        const int bottom = static_cast<int>(std::ceil((ink.bottom() + 1) / ratio)) - room + kMargin;
        return {left, top, right - left, bottom - top};
    }
    return {-kFar, -kFar, 2 * kFar, 2 * kFar};
}
