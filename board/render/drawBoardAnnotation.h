#pragma once
// An annotation's text lines on the board, in its own font and colour.
#include "model/records.h"
#include "platform/canvas.h"

// atGivenPoint 1: the box's top-left at canvas pixel (x, y) (an annotation being dragged);
// otherwise at its stored place, relative to the grid origin and moved by the pan.
void drawBoardAnnotation(Canvas& canvas, const AnnotationRecord& annotation, int atGivenPoint, int x, int y);
