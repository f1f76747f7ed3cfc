#pragma once
// Pictures and needle geometry of the enlarged dial windows and of the multimeter window.
#include "area/render/tableLook.h"

// Enlarged dial (back canvas 441 x 451; 232 rows show, 310 with manual zeroing).
inline constexpr int kDialCanvasWidth = 441;
inline constexpr int kDialCanvasHeight = 451;
inline constexpr Point kDialScrewCentre{221, 275};
inline constexpr int kDialScrewRadius = 23;

OverlayPicture dialFace(const ComponentRecord& meter);
NeedleLook dialNeedle();
// Zero-screw frame 1..10 (other values show frame 1).
OverlayPicture dialScrew(int frame);
// The screwdriver over the left (hover 1) or right (hover 2) half of the screw.
OverlayPicture screwdriver(int hover);

// Multimeter window (420 x 612).
inline constexpr int kMultimeterCanvasWidth = 420;
inline constexpr int kMultimeterCanvasHeight = 612;
OverlayPicture multimeterFace();
OverlayPicture multimeterScrew(int frame);    // at (182, 262)
OverlayPicture multimeterSelector(int position); // at (117, 384), 186 x 186
