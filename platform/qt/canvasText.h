#pragma once
// Text as the canvas draws it, and the pixels it really inks.
//
// Text below kLargestCachedGlyphPixels device pixels high goes through the painter's glyph cache.
// Larger text the painter fills as outlines, which it takes from the font anew at every draw, and
// the outline it takes depends on the size the font's face was last used at: the same text would
// come out a shade different from one redraw to the next. The canvas takes a large text's outline
// once and keeps it, so a text is drawn alike whenever it is drawn, whole or in part.
//
// A font's metrics give a line's box, but stacked accents, italics and a taller fallback face ink
// beyond it: a text's box is its glyphs' boxes as laid out (or its kept outline's), with the lines
// under and through it, at a cost that does not grow with the font's size.
#include "platform/pixelRect.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

// Draws the text in the painter's font with its baseline's left end at (x, y).
void drawCanvasText(QPainter& painter, qreal ratio, int x, int y, const QString& text, const QColor& colour);

// The canvas pixels the text can ink, drawn by drawCanvasText with this painter at `ratio` device
// pixels per canvas pixel, relative to the top-left of its line; a few pixels wider than the ink,
// wherever the text is drawn; empty when it inks nothing.
PixelRect measureTextInk(const QPainter& painter, qreal ratio, const QString& text);
