/*
 * Maps each tool cursor to a pointer: stock Qt shapes for hand, cross and text beam, and pictures
 * for the eraser and brush.
 */
#include "app/toolCursors.h"

#include "resources/qt/pictureCursors.h"

QCursor toolCursor(ToolCursor cursor) {
    switch (cursor) {
    case ToolCursor::Hand:
        return QCursor(Qt::PointingHandCursor);
    case ToolCursor::Cross:
        return QCursor(Qt::CrossCursor);
    case ToolCursor::TextBeam:
        return QCursor(Qt::IBeamCursor);
    case ToolCursor::Eraser:
        return eraserCursor();
    case ToolCursor::Brush:
        return brushCursor();
    case ToolCursor::Arrow:
        // Arrow leaves the switch and gets the stock arrow returned below.
        break;
    }
    return QCursor(Qt::ArrowCursor);
}
