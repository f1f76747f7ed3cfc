/*
 * Turns a committed edit box into an AnnotationRecord placed at the caret's canvas position, with
 * sizes held to the document limits, and writes a record's lines.
 */
#include "area/render/annotationBox.h"

#include "model/documentLimits.h"

#include <algorithm>

std::optional<AnnotationRecord> annotationFromEdit(const AnnotationEdit& edit) {
    if (isBlankAnnotationText(edit.text)) return std::nullopt;
    AnnotationRecord record;
    record.x = edit.left + edit.caretX;
    record.y = edit.top + edit.caretY;
    // However long the text, the box stays within what a document may hold.
    const auto held = [](long long v, int high) {
        return static_cast<int>(std::clamp<long long>(v, 0, high));
    };
    record.width =
        held(static_cast<long long>(edit.width) - edit.padWidth + edit.caretX, kMaxAnnotationExtent);
    // An edit box 30 pixels high stores 22.
    record.height = held(static_cast<long long>(edit.height) - 8, kMaxAnnotationExtent);
    record.padWidth = held(edit.padWidth, kMaxTextMeasure);
    record.lineHeight = held(edit.lineHeight, kMaxTextMeasure);
    record.font = edit.font;
    record.colour = edit.colour;
    record.text = edit.text;
    return record;
}

void drawAnnotation(Canvas& canvas, const AnnotationRecord& annotation, int x, int y) {
    canvas.setFont(annotation.font);
    canvas.setTextColour(annotation.colour);
    int k = 0;
    for (auto line : annotationLines(annotation.text)) {
        // An empty line is not written but still advances k, so the lines after it keep their
        // places.
        if (!line.empty()) canvas.text(x, y + annotation.lineHeight * k, line);
        ++k;
    }
}
