#pragma once
// What drawing a recorded call costs the painter, roughly, in nanoseconds: a part for the call
// (setting up a stroke, shaping a text), a part for the length of its lines and a part for the
// device pixels of its box, paid whole; a picture's part for the pixels it blends, which drawn
// again are only those drawn again. The kept drawing weighs drawing again against drawing
// everything by it. Measured on the full table with annotations at pixel ratios 1 and 2.
#include "platform/drawingRecord.h"

// `box` is the call's box in device pixels, `blended` the pixels of it a picture blends.
double costOf(const DrawnCall& call, const DrawState& state, double ratio, long long box, long long blended);

// Clearing a device pixel and copying it to the shown image; drawn again, it is copied once more.
inline constexpr double kCostPerImagePixel = 0.2;
inline constexpr double kCostPerRedrawnPixel = 0.3;
// Looking a call up in the marked tiles.
inline constexpr double kCostPerCallLookup = 60;
