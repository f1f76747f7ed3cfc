#pragma once
// The pixels a text really inks. A font's metrics give a line's box, but stacked accents, italics
// and a taller fallback face ink beyond it: the text is drawn alone and its ink found.
#include "platform/pixelRect.h"

#include <QFont>
#include <QPainter>
#include <QString>

// The canvas pixels the text can ink at `ratio` device pixels per canvas pixel, relative to the
// top-left of its line, two pixels wider on every side (drawn elsewhere, the glyphs may fall a
// device pixel further); empty when it inks nothing.
PixelRect measureTextInk(const QFont& font, const QString& text, qreal ratio, QPainter::RenderHints hints);
