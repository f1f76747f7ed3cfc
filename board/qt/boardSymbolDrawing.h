#pragma once
// The drawing board's 64 symbols drawn with a painter, in the style of school circuit diagrams:
// black line art on white, leads running to the middles of the box sides that carry terminals.
// Coordinates are those of the 58 x 58 picture; the painter's transform maps them wherever the
// picture goes (the symbol table, the small symbols of the box icons).
#include <QPainter>

struct SymbolStyle {
    qreal line = 2.0;  // strokes in picture pixels, as wide as the board's wires
    bool marks = true; // the meters' "+" and "-"
};

// Draws symbol `code` (1..64; nothing otherwise). Variants that only turn or mirror a drawing
// are that drawing under a transform about the picture's centre; letters stay upright, and the
// polarity marks are put where the renderer covers them.
void drawBoardSymbolPicture(QPainter& p, int code, const SymbolStyle& style = {});
