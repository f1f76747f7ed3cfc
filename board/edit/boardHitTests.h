#pragma once
// What lies under a pixel point of the board canvas, and the grid point it snaps to. Pixel points
// are measured from the grid of the last redraw, without the pan offsets.
#include "model/collection.h"
#include "model/point.h"
#include "model/records.h"

#include <string_view>

// The first component (1-based) whose box, less a 2-pixel rim, holds the point; `skip` (0 none)
// is passed over. 0 when none.
int componentAtPoint(int x, int y, int skip = 0);
// The grid point within 15 pixels: columns inclusive on both sides, rows open below. Leaves
// `point` as it is and gives false when none is in reach.
bool snapToGridPoint(int x, int y, GridPoint& point);
// The first record with that id, 0 when none.
int componentIndexById(const OneBased<ComponentRecord>& components, std::string_view id);
// The first arrow passing within 10 pixels of the point, tested at its ends and about every 7
// pixels between. 0 when none.
int boardArrowAtPoint(int x, int y);
// The topmost annotation (the last stored first) whose box strictly holds the point. 0 when none.
int boardAnnotationAtPoint(int x, int y);
