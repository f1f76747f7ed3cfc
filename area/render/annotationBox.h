#pragma once
// Text annotations of the experiment table: turning the floating edit box into a record (its
// measurement is the platform's, shared with the drawing board), drawing records.
#include "model/records.h"
#include "platform/annotationMeasure.h"
#include "platform/canvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record a commit stores, or nothing for a text that is blank once its spaces are removed.
std::optional<AnnotationRecord> annotationFromEdit(const AnnotationEdit& edit);

// Writes the annotation's lines with its font and colour, line k at y + line height x (k - 1).
void drawAnnotation(Canvas& canvas, const AnnotationRecord& annotation, int x, int y);
