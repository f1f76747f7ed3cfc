#pragma once
// Shapes of the table's wires: the smoothing of a hand-drawn wire and the stretching of a wire
// whose end moves with a dragged part.
#include "model/point.h"

#include <cstddef>
#include <vector>

// Keeps the first point, every point more than 40 pixels from the last one kept and the last
// point, then runs a smooth curve through the kept points, sampled about every 5 pixels, into
// the result. The first and the last point come out exactly as they went in.
void simplifyPolyline(const std::vector<Point>& points, std::vector<Point>& result);

// The polyline with its point `index` moved to `to`. A wire's points lie a few pixels apart:
// moving one alone would grow a spike, so the points within `reach` pixels of path length on
// either side (at least twice as far as the point moves) give way and a smooth curve runs
// through the moved point; the rest of the wire
// keeps its course and its two ends stay where they are.
std::vector<Point> bendPolyline(const std::vector<Point>& points, std::size_t index, Point to,
                                double reach = 60.0);

// Every point these give lies within the places a document may hold (model/documentLimits.h).

// The points moved whole by (dx, dy).
std::vector<Point> offsetPolyline(std::vector<Point> points, int dx, int dy);
// The polyline with its first (or last) point moved by (dx, dy) and the other end fixed; each
// point between moves by its share of the path length, measured from the fixed end.
std::vector<Point> stretchPolyline(std::vector<Point> points, bool moveFirst, int dx, int dy);
