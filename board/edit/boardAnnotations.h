#pragma once
// Annotations typed on the board canvas: what the edit box held becomes an annotation whose box
// lies in pixels from the grid origin, so it moves with the drawing when the board is panned.
#include "platform/annotationMeasure.h"

// Appends the annotation the edit box held (canvas pixels) to the board; false, and nothing
// stored, for a text that is blank once its spaces are removed.
bool storeBoardAnnotation(const AnnotationEdit& edit);
