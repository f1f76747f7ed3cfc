#include "app/toolCursors.h"

#include "area/render/pictureCatalog.h"
#include "platform/qt/pictureTables.h"

#include <QPixmap>

namespace {
// An embedded cursor, or the stock one when its picture is not loaded.
QCursor pictureCursor(int number, int hotX, int hotY, Qt::CursorShape fallback) {
    const QImage& image = transparentPictureFromTable(std::string(kCursorTable), number);
    if (image.isNull()) return QCursor(fallback);
    QPixmap pixmap = QPixmap::fromImage(image);
    // Hot spots are given in the 32 x 32 picture; a picture rendered for a denser screen carries its ratio.
    return QCursor(pixmap, hotX, hotY);
}
} // namespace

QCursor toolCursor(ToolCursor cursor) {
    switch (cursor) {
    case ToolCursor::Hand:
        return QCursor(Qt::PointingHandCursor);
    case ToolCursor::Cross:
        return QCursor(Qt::CrossCursor);
    case ToolCursor::TextBeam:
        return QCursor(Qt::IBeamCursor);
    case ToolCursor::Eraser:
        return pictureCursor(pic::kEraserCursor, kEraserHotX, kEraserHotY, Qt::ForbiddenCursor);
    case ToolCursor::Brush:
        return pictureCursor(pic::kBrushCursor, kBrushHotX, kBrushHotY, Qt::PointingHandCursor);
    case ToolCursor::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}
