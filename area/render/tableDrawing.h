#pragma once
// Drawing of the experiment table on a canvas, from the model's globals.
#include "area/render/tableLook.h"
#include "model/records.h"
#include "platform/canvas.h"

inline constexpr int kTableBackground = 0xFFFFFF;

// The whole table: components with their states, needles, sliders, clips, callouts and fire,
// labels, wires, the wire in progress, probes and their leads, annotations, arrows and the arrow
// being drawn. Also stores the multimeter's needle angle in its fifth double.
void drawExperimentTable(Canvas& canvas);

// One component with everything drawn on it (not its label).
void drawComponent(Canvas& canvas, const ComponentRecord& c);

// A picture, or when its table does not hold it a plain frame with the table and number, so a
// missing picture shows as a gap anyone can spot rather than as nothing.
void drawPictureOrFrame(Canvas& canvas, const PlacedPicture& placed);
