#pragma once
// How far the experiment table's contents reach. The table on the screen does not end at the
// window's edge: a table laid out on a large screen, opened on a small one (a classroom
// projector) or in a smaller window, scrolls to everything it holds.
#include "model/point.h"

// The right and bottom edges, in canvas pixels, of everything drawn on the table: parts with
// their callouts and labels, wires, probes, annotations and arrows. (0, 0) for an empty table.
Point tableExtent();
