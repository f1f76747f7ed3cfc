#pragma once
// Where the board is drawn. The board window registers its target when it is created and clears
// it when it goes; tests register a recording canvas. With no target, renderBoard draws nothing.
//
// The target's draw function hands over the back canvas ("后绘画板"), then copies it to the
// visible canvas ("前绘画板") and repaints the annotation edit box when it is shown, so that it
// stays on top of the copied picture.
#include "area/render/renderTargets.h"

void setBoardTarget(CanvasTarget target);
const CanvasTarget& boardTarget();
