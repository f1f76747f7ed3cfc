#pragma once
// Arrows drawn on the experiment table.

// Appends an arrow with the experiment's arrow settings and the current colour from the press
// point (g_pressX, g_pressY) to (x, y), then zeroes the press and end points. Does not redraw.
void appendArrow(int x, int y);
