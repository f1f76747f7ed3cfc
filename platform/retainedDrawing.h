#pragma once
// Draws on a canvas that still holds the last drawing, drawing again only where the two differ.
// The new drawing is recorded first (drawingRecord.h) and its calls are matched, in order, with
// the last drawing's (drawingDifference.h); the device pixels the calls that came, went or
// changed can touch are marked (dirtyTiles.h), cleared and drawn again by every call touching
// them, each once and in order, under one clip. Everywhere else the same calls lie in the same
// order on the canvas, so the result is the whole drawing, pixel for pixel, and no caller has to
// say what changed: a change nobody announced cannot leave a stale picture. When drawing again
// would cost about as much as drawing everything, everything is drawn. A canvas may hold a part
// of the drawing (its devicePixels): calls whose boxes miss it are not drawn.
#include "platform/drawingRecord.h"

#include <cstdint>
#include <functional>
#include <vector>

class RetainedDrawing {
  public:
    struct Result {
        bool whole = false; // drawn from scratch
        // Device pixels drawn again (the whole image when whole), in rows of rectangles, each row
        // left to right, as a region holds them.
        std::vector<PixelRect> changed;
    };

    // Draws `draw` on `canvas`. `surface` stands for everything outside the calls that decides
    // their pixels (the canvas's size, density and place, the pictures it draws): when it differs from
    // the last draw's, or the canvas no longer holds the last drawing (forget), all is drawn.
    Result draw(Canvas& canvas, std::uint64_t surface, const std::function<void(Canvas&)>& draw);
    // The next draw draws everything: the canvas was drawn on or replaced behind this drawing.
    void forget() { held_ = false; }

  private:
    DrawingRecord last_;
    std::uint64_t surface_ = 0;
    bool held_ = false;
};
