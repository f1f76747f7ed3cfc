#pragma once
#include "platform/canvas.h"

#include <string_view>

// Writes a component label at (x, y) (top-left) in the canvas's current face: size 14 bold when
// the label flag is 1, size 11 otherwise. From its first digit on, the label is written after
// the rest as a subscript in size 10, a little lower.
void drawComponentLabel(Canvas& canvas, std::string_view label, int labelFlag, int x, int y);
// How wide drawComponentLabel writes the label in the canvas's current face (leaves a label
// font set).
int componentLabelWidth(Canvas& canvas, std::string_view label, int labelFlag);
