/*
 * Makes the brush and eraser pointers from pictures of the cursor table, and falls back to stock
 * Qt shapes when a picture is null. toolCursor maps each tool to its pointer. Only the brush and
 * the eraser depend on the loaded table.
 */
#include "resources/qt/pictureCursors.h"

#include "platform/qt/pictureTables.h"
#include "area/render/pictureCatalog.h"

#include <QPixmap>

namespace {
QCursor pictureCursor(int number, int hotX, int hotY, Qt::CursorShape fallback) {
    const QImage& image = transparentPictureFromTable(std::string(kCursorTable), number);
    // A null image, as while the cursor table is not registered, gives the stock shape passed in,
    // so callers always get some pointer.
    if (image.isNull()) return QCursor(fallback);
    // Hot spots are given in the 32 x 32 picture; a picture rendered for a denser screen carries its ratio.
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}
} // namespace

QCursor brushCursor() {
    return pictureCursor(pic::kBrushCursor, kBrushHotX, kBrushHotY, Qt::PointingHandCursor);
}

QCursor eraserCursor() {
    return pictureCursor(pic::kEraserCursor, kEraserHotX, kEraserHotY, Qt::ForbiddenCursor);
}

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
    // Arrow breaks out of the switch, and any value not listed also falls through to the stock
    // arrow below.
    case ToolCursor::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}
