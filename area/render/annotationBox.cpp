#include "area/render/annotationBox.h"

std::optional<AnnotationRecord> annotationFromEdit(const AnnotationEdit& edit) {
    if (isBlankAnnotationText(edit.text)) return std::nullopt;
    AnnotationRecord record;
    record.x = edit.left + edit.caretX;
    record.y = edit.top + edit.caretY;
    record.width = edit.width - edit.padWidth + edit.caretX;
    record.height = edit.height - 8;
    record.padWidth = edit.padWidth;
    record.lineHeight = edit.lineHeight;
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
        if (!line.empty()) canvas.text(x, y + annotation.lineHeight * k, line);
        ++k;
    }
}
