#pragma once
// The nets of the drawing on the board, and those its simplified diagram shows when read back
// from the picture, named as the diagram's end-to-end tests name them.
#include "diagram/endToEnd/drawingReader.h"

// The drawing's nets worked out from its junctions alone (parts the supply reaches).
Nets netsOfDrawing();
// The simplified diagram of the drawing, built as the diagram window builds it, read back.
DrawingReading readDiagramOfDrawing();
