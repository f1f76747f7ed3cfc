#pragma once
// The drawings of the dial windows and of the multimeter window, on the canvas their window passes.
#include "platform/canvas.h"

#include <string>

void drawEnlargedDialOn(Canvas& canvas, int slot);
void drawMultimeterWindowOn(Canvas& canvas);
// The multimeter window's caption: the multimeter's label followed by "设置面板".
// A dial window's caption: its meter's label, so a renamed meter's window follows it.
std::string dialWindowCaption(int slot);
std::string multimeterWindowCaption();
