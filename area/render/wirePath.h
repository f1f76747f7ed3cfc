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
