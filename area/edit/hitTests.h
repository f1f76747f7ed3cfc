#pragma once
// Which object of the experiment lies under a canvas point: annotations, arrows, component
// pictures and the multimeter's probe handles, with the small point-list helpers the mouse
// handlers share.
#include "model/point.h"

#include <vector>

// First and last point of a non-empty point list.
void pointListEnds(const std::vector<Point>& points, int& firstX, int& firstY, int& lastX, int& lastY);

// 1-based index of the topmost annotation whose box holds the point strictly, 0 none.
int hitTestAnnotation(int x, int y);
// 1-based index of the first arrow passing within 10 pixels of the point, 0 none.
int hitTestArrow(int x, int y);
// 1 when the point lies in the picture box of g_components[index], else 0.
int hitTestComponent(int index, int x, int y);
// 1 on the red probe's handle, 2 on the black one's, 0 otherwise.
int hitTestProbe(int multimeterIndex, int x, int y);

// Keeps only the points outside the square of the tolerance around (x, y) (bounds inclusive).
void removePointsNear(std::vector<Point>& points, int x, int y, int tolerance);

// Both coordinates within ±tolerance of (x, y), bounds inclusive.
bool isNear(Point p, int x, int y, int tolerance);
// The component under the point: the topmost (tried from the last) or the first in the list; 0 none.
int topComponentAt(int x, int y);
int firstComponentAt(int x, int y);
// The first wire (in order) having a point within ±tolerance, 0 none.
int wireWithPointNear(int x, int y, int tolerance);
