#pragma once
// The points a wire is drawn through. Stored wires carry a point every few pixels, each rounded
// to the pixel; drawn piece by piece with square ends, every small turn between them shows as a
// tooth. Dropping the points that lie within about a pixel of the line through their
// neighbours keeps the shape and draws a straight stretch as one line.
#include "model/point.h"

#include <vector>

// Douglas-Peucker reduction: the first and last points stay, and every point farther than
// `tolerance` pixels from the simplified path stays.
std::vector<Point> wireDrawPoints(const std::vector<Point>& points, double tolerance = 1.25);

// The handles drawn on the selected wire. Every stored point can be grabbed, but they lie a few
// pixels apart, and a square on each would bury the wire and its ends under a chain: the two ends
// (grabbed to take the wire off its terminal) get large handles, the points between small ones
// no closer than `spacing` pixels to the handle before them or to the last end.
struct WireHandle {
    Point at;
    int halfSize = 0;
};
inline constexpr int kWireEndHandleHalf = 4;
inline constexpr int kWireBendHandleHalf = 2;
std::vector<WireHandle> selectedWireHandles(const std::vector<Point>& points, double spacing = 20.0);
