#include "app/toolCursors.h"

QCursor toolCursor(ToolCursor cursor) {
    switch (cursor) {
    case ToolCursor::Hand: return QCursor(Qt::PointingHandCursor);
    case ToolCursor::Cross: return QCursor(Qt::CrossCursor);
    case ToolCursor::TextBeam: return QCursor(Qt::IBeamCursor);
    case ToolCursor::Eraser: return QCursor(Qt::ForbiddenCursor);
    case ToolCursor::Brush: return QCursor(Qt::PointingHandCursor);
    case ToolCursor::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}
