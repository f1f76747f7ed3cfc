#pragma once
// Pictures and needles of the enlarged dial windows and of the multimeter window.
#include "area/render/tableLook.h"

PlacedPicture dialFace(const ComponentRecord& meter);
// The visible needle of an enlarged dial at an angle (degrees).
std::optional<Segment> dialNeedle(double angleDeg);
// Zero-screw frame 1..10 (any other value shows frame 1), centred on the screw.
PlacedPicture dialScrew(int frame);
// The screwdriver with its tip on the left (hover 1) or right (hover 2) half of the screw.
PlacedPicture screwdriver(int hover);

PlacedPicture multimeterFace();
PlacedPicture multimeterScrew(int frame);       // at (182, 262)
PlacedPicture multimeterSelector(int position); // at (117, 384), 186 x 186
