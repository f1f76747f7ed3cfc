#include "platform/qt/canvasText.h"

#include "platform/canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <unordered_map>

namespace {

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

// Where the painter draws the lines under and through a text in a face, from its baseline.
struct Decorations {
    Decorations(qreal underlinePos, qreal descent, qreal ascent, qreal lineWidth)
        : underline(std::ceil(underlinePos) + 0.5), strikeOut(-ascent / 3), width(lineWidth) {
        if (underlinePos <= descent) underline = std::min(underline, descent - 0.5);
    }
    explicit Decorations(const QFontMetricsF& m)
        : Decorations(m.underlinePos(), m.descent(), m.ascent(), m.lineWidth()) {}
    explicit Decorations(const QRawFont& raw)
        : Decorations(raw.underlinePosition(), raw.descent(), raw.ascent(), raw.lineThickness()) {}

    // The lines the font asks for, from the left end of the baseline to `advance`.
    QRectF box(const QFont& font, qreal advance) const {
        QRectF lines;
        if (font.underline()) lines |= QRectF(0, underline - width / 2, advance, width);
        if (font.strikeOut()) lines |= QRectF(0, strikeOut - width / 2, advance, width);
        return lines;
    }
    qreal underline, strikeOut, width;
};

// The box of a text the painter draws, from the left end of its baseline: its glyphs' boxes as
// the painter lays out the line (fallback faces, marks stacked far above or below their letter),
// and the lines under and through it, placed by each face's own measures.
QRectF paintedBox(const QPainter& painter, const QString& text) {
    const QFont& font = painter.font();
    QTextLayout layout(text, font, painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    const QPointF baseline(0, line.ascent());
    const QFontMetricsF metrics(font, painter.device());
    const qreal advance = std::floor(std::max(metrics.horizontalAdvance(text), line.naturalTextWidth()));
    QRectF box = Decorations(metrics).box(font, advance);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        box |= Decorations(raw).box(font, advance);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype k = 0; k < glyphs.size() && k < at.size(); ++k) {
            const QRectF glyph = raw.boundingRect(glyphs[k]);
            if (!glyph.isEmpty()) box |= glyph.translated(at[k] - baseline);
        }
    }
    return box;
}

// The lines under and through a text, placed as the painter places them.
void drawDecorations(QPainter& painter, int x, int y, const QString& text, const QColor& colour) {
    const QFont& font = painter.font();
    if (!font.underline() && !font.strikeOut()) return;
    const QFontMetricsF metrics(font, painter.device());
    const Decorations at(metrics);
    QPen pen(colour, at.width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QLineF line(x, y, std::floor(x + metrics.horizontalAdvance(text)), y);
    if (font.underline()) painter.drawLine(line.translated(0, at.underline));
    if (font.strikeOut()) painter.drawLine(line.translated(0, at.strikeOut));
}

// Whether the canvas fills the font's glyphs from outlines rather than the painter's glyph cache.
bool filledFromOutlines(const QFont& font, qreal dpi, qreal ratio) {
    const qreal pixels = font.pointSizeF() > 0 ? font.pointSizeF() * dpi / 72.0 : font.pixelSize();
    return pixels * ratio >= kLargestCachedGlyphPixels;
}

} // namespace

void drawCanvasText(QPainter& painter, qreal ratio, int x, int y, const QString& text, const QColor& colour) {
    const QFont& font = painter.font();
    painter.save();
    if (!filledFromOutlines(font, painter.device()->logicalDpiY(), ratio)) {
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

// Outlines and glyph boxes are the shapes before hinting at the device's size, rounding to its
// pixels and smoothing: each moves an edge by a device pixel or so, hinting at the font's own size
// by a canvas pixel or so; the margin holds twice that.
PixelRect measureTextInk(const QPainter& painter, qreal ratio, const QString& text) {
    const QFont& font = painter.font();
    const QFontMetricsF metrics(font, painter.device());
    QRectF box = filledFromOutlines(font, painter.device()->logicalDpiY(), ratio)
                     ? outlineOf(font, text).boundingRect() |
                           Decorations(metrics).box(font, std::floor(metrics.horizontalAdvance(text)))
                     : paintedBox(painter, text);
    if (box.isEmpty()) return {};
    box.translate(0, QFontMetrics(font).ascent()); // as the canvas places a line
    const int margin = 2 + static_cast<int>(std::ceil(2 / ratio));
    constexpr qreal kFar = 1 << 20; // beyond any canvas
    const auto out = [&](qreal v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    const int left = out(std::floor(box.left()) - margin), top = out(std::floor(box.top()) - margin);
    const int right = out(std::ceil(box.right()) + margin), bottom = out(std::ceil(box.bottom()) + margin);
    return {left, top, right - left, bottom - top};
}
