#pragma once
// Which calls of two drawings differ: their calls are matched in order, and those left over came,
// went or changed. Any matching in order will do for drawing again (a pixel no call left over
// touches is drawn by the same calls in the same order in both); the closer it is, the less is
// drawn again.
#include "platform/drawingRecord.h"

#include <vector>

struct DrawingDifference {
    std::vector<int> gone; // calls of the drawing before, by index
    std::vector<int> come; // calls of the drawing after
    bool empty() const { return gone.empty() && come.empty(); }
};

DrawingDifference differenceOf(const DrawingRecord& before, const DrawingRecord& after);
