#pragma once
#include "platform/canvas.h"

// Draws an arrow at once: type 0 solid (a filled head), 1 open (two blade strokes); the head
// is at (x + dx, y + dy); its two blades are `blade` pixels long at 30 degrees to the shaft,
// and the shaft is `shaft` pixels wide. A zero-length arrow draws nothing.
void drawArrow(Canvas& canvas, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy);
