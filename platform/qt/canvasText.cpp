#include "platform/qt/canvasText.h"

#include "platform/canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <unordered_map>

namespace {

// The painter fills glyphs of 64 device pixels and more as outlines (QT_MAX_CACHED_GLYPH_SIZE): the
// canvas takes over a little below, so that no text near the limit is left to it.
constexpr qreal kLargestCachedGlyph = kLargestCachedGlyphPixels;

// The glyphs' outlines, without the lines under and through them (drawDecorations), kept while
// they are drawn: a text taken again could come out a shade different from the part of it still
// on a kept image. Those least lately drawn go when the outlines kept pass some twenty megabytes.
class KeptOutlines {
  public:
    const QPainterPath& of(const QFont& font, const QString& text) {
        std::string key = font.key().toStdString();
        key += '\x1e';
        key += text.toStdString();
        auto it = byKey_.find(key);
        if (it != byKey_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            return it->second->outline;
        }
        QFont glyphs = font;
        glyphs.setUnderline(false);
        glyphs.setStrikeOut(false);
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addText(0, 0, glyphs, text);
        elements_ += outline.elementCount();
        order_.push_front({key, std::move(outline)});
        byKey_.emplace(std::move(key), order_.begin());
        while (elements_ > kMostElements && order_.size() > 1) {
            elements_ -= order_.back().outline.elementCount();
            byKey_.erase(order_.back().key);
            order_.pop_back();
        }
        return order_.front().outline;
    }

  private:
    static constexpr qsizetype kMostElements = 1 << 20;
    struct Entry {
        std::string key;
        QPainterPath outline;
    };
    std::list<Entry> order_; // most lately drawn first
    std::unordered_map<std::string, std::list<Entry>::iterator> byKey_;
    qsizetype elements_ = 0;
};

const QPainterPath& outlineOf(const QFont& font, const QString& text) {
    static KeptOutlines kept;
    return kept.of(font, text);
}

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

// The lines under and through a text, placed as the painter places them.
void drawDecorations(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
    const QFont& font = painter.font();
    if (!font.underline() && !font.strikeOut()) return;
    const QFontMetricsF metrics(font, painter.device());
    QPen pen(colour, metrics.lineWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QLineF line(x, y, std::floor(x + metrics.horizontalAdvance(text)), y);
    if (font.underline()) {
        qreal offset = std::ceil(metrics.underlinePos()) + 0.5;
        if (metrics.underlinePos() <= metrics.descent()) offset = std::min(offset, metrics.descent() - 0.5);
        painter.drawLine(line.translated(0, offset));
    }
    if (font.strikeOut()) painter.drawLine(line.translated(0, -metrics.ascent() / 3));
}

} // namespace

void drawCanvasText(QPainter& painter, qreal ratio, int x, int y, const QString& text, const QColor& colour) {
    const QFont& font = painter.font();
    const qreal pixels =
        font.pointSizeF() > 0 ? font.pointSizeF() * painter.device()->logicalDpiY() / 72.0 : font.pixelSize();
    painter.save();
    if (pixels * ratio < kLargestCachedGlyph) {
        painter.setPen(colour);
        painter.drawText(x, y, text);
    } else {
        // Filled as the painter fills large text: smoothed when text is.
        painter.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::TextAntialiasing));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.translate(x, y);
        painter.drawPath(outlineOf(font, text));
        painter.translate(-x, -y);
        drawDecorations(painter, x, y, text, colour);
    }
    painter.restore();
}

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
            drawCanvasText(p, ratio, room, room + metrics.ascent(), text, Qt::black);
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
