#include "platform/qt/retainedImage.h"

#include "platform/qt/pictureTables.h"
#include "platform/qt/qtCanvas.h"

#include <cmath>
#include <cstring>

namespace {

// Whether the edges of rectangles on the grid of RetainedDrawing fall between device pixels.
bool gridFits(qreal ratio) {
    const double grid = ratio * RetainedDrawing::kGrid;
    return std::abs(grid - std::round(grid)) < 1e-9;
}

std::uint64_t surfaceOf(const QImage& image) {
    std::uint64_t key = static_cast<std::uint64_t>(image.width()) << 40 ^
                        static_cast<std::uint64_t>(image.height()) << 16 ^ pictureTablesGeneration();
    return key * 31 + static_cast<std::uint64_t>(std::llround(image.devicePixelRatio() * 1024));
}

QRect devicePixels(const QRect& r, qreal ratio) {
    const int l = static_cast<int>(std::floor(r.left() * ratio)),
              t = static_cast<int>(std::floor(r.top() * ratio));
    return QRect(QPoint(l, t), QPoint(static_cast<int>(std::ceil((r.right() + 1) * ratio)) - 1,
                                      static_cast<int>(std::ceil((r.bottom() + 1) * ratio)) - 1));
}

void copyPixels(const QImage& from, QImage& to, const QRect& device) {
    const QRect r = device & from.rect() & to.rect();
    if (r.isEmpty()) return;
    const int bytes = r.width() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * 4, from.constScanLine(y) + r.left() * 4,
                    static_cast<std::size_t>(bytes));
}

} // namespace

QRegion RetainedImage::draw(QImage& image, const std::function<void(Canvas&)>& draw) {
    if (image.cacheKey() != heldKey_ || !gridFits(image.devicePixelRatio())) drawing_.forget();
    const std::uint64_t surface = surfaceOf(image);
    RetainedDrawing::Result result;
    {
        QtCanvas canvas(image);
        if (prepare) prepare(canvas.painter());
        result = drawing_.draw(canvas, surface, draw);
    }
    heldKey_ = image.cacheKey();
    QRegion changed;
    for (const PixelRect& r : result.changed)
        changed += QRect(r.x, r.y, r.w, r.h);
    return changed;
}

QRegion ImageCopy::copy(const QImage& from, QImage& to, const QRegion& changed) {
    const bool alike = from.format() == to.format() && from.depth() == 32 &&
                       from.devicePixelRatio() == to.devicePixelRatio();
    QRegion copied = changed;
    if (!alike) {
        QPainter painter(&to);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, from);
        copied = QRect(QPoint(0, 0), to.deviceIndependentSize().toSize());
    } else if (to.cacheKey() != heldKey_) {
        copyPixels(from, to, to.rect());
        copied = QRect(QPoint(0, 0), to.deviceIndependentSize().toSize());
    } else {
        for (const QRect& r : changed)
            copyPixels(from, to, devicePixels(r, from.devicePixelRatio()));
    }
    heldKey_ = to.cacheKey();
    return copied;
}

QRegion BufferedImages::draw(QSize size, qreal ratio, const std::function<void(Canvas&)>& draw) {
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (backImage_.size() != device || backImage_.devicePixelRatio() != ratio) {
        backImage_ = QImage(device, QImage::Format_RGB32);
        backImage_.setDevicePixelRatio(ratio);
        frontImage_ = QImage(device, QImage::Format_RGB32);
        frontImage_.setDevicePixelRatio(ratio);
    }
    return copy_.copy(backImage_, frontImage_, back_.draw(backImage_, draw));
}
