/*
 * Keeps device-pixel images in step with a recorded drawing. RetainedImage draws through a
 * QtCanvas and returns the device rectangles it redrew. ImageCopy copies those onto a second
 * image, and BufferedImages owns a back and a front image sized to a view and chains the two. Each
 * class keeps the image's cache key after its work. A different key on the next call means the
 * image was touched elsewhere, so everything is drawn or copied.
 */
#include "platform/qt/retainedImage.h"

#include "platform/qt/pictureTables.h"
#include "platform/qt/qtCanvas.h"

#include <cmath>
#include <cstring>

namespace {

// Mixes the size, the picture tables generation, the pixel ratio in 1/1024ths and the origin into
// one key. When it differs from the last one, RetainedDrawing draws everything, for example after
// a scroll moves the origin.
std::uint64_t surfaceOf(const QImage& image, QPoint origin) {
    std::uint64_t key = static_cast<std::uint64_t>(image.width()) << 40 ^
                        static_cast<std::uint64_t>(image.height()) << 16 ^ pictureTablesGeneration();
    key = key * 31 + static_cast<std::uint64_t>(std::llround(image.devicePixelRatio() * 1024));
    return (key * 31 + static_cast<std::uint32_t>(origin.x())) * 31 + static_cast<std::uint32_t>(origin.y());
}

// Touched once, so that its pages are there when it is first drawn on.
void makeScratchFor(QImage& scratch, const QImage& image) {
    if (scratch.size() == image.size() && scratch.format() == image.format() &&
        scratch.devicePixelRatio() == image.devicePixelRatio())
        return;
    scratch = QImage(image.size(), image.format());
    scratch.setDevicePixelRatio(image.devicePixelRatio());
    scratch.fill(0);
}

// The image's own pixels a rectangle of device pixels reaches, every partly covered one included.
QRect canvasPixels(const QRect& device, qreal ratio) {
    // Device edges are floored and ceiled so that partial pixels count. At ratio 2, device columns
    // 3..4 give floor(3/2)=1 and ceil(5/2)-1=2, so canvas columns 1..2.
    if (ratio == 1) return device;
    const int l = static_cast<int>(std::floor(device.left() / ratio)),
              t = static_cast<int>(std::floor(device.top() / ratio));
    return QRect(QPoint(l, t), QPoint(static_cast<int>(std::ceil((device.right() + 1) / ratio)) - 1,
                                      static_cast<int>(std::ceil((device.bottom() + 1) / ratio)) - 1));
}

QRegion canvasPixels(const QRegion& device, qreal ratio) {
    if (ratio == 1) return device;
    QRegion out;
    for (const QRect& r : device)
        out += canvasPixels(r, ratio);
    return out;
}

void copyPixels(const QImage& from, QImage& to, const QRect& device) {
    const QRect r = device & from.rect() & to.rect();
    if (r.isEmpty()) return;
    // Four bytes a pixel holds because copy calls this only when both images share a format of
    // depth 32.
    const int bytes = r.width() * 4;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(to.scanLine(y) + r.left() * 4, from.constScanLine(y) + r.left() * 4,
                    static_cast<std::size_t>(bytes));
}

} // namespace

QRegion RetainedImage::draw(QImage& image, const std::function<void(Canvas&)>& draw, QPoint deviceOrigin) {
    // A new cache key means the image was replaced or drawn on elsewhere, so the kept record is
    // dropped and the drawing starts over.
    if (image.cacheKey() != heldKey_) drawing_.forget();
    makeScratchFor(scratch_, image);
    const std::uint64_t surface = surfaceOf(image, deviceOrigin);
    RetainedDrawing::Result result;
    {
        QtCanvas canvas(image, deviceOrigin);
        canvas.setScratch(&scratch_);
        if (prepare) prepare(canvas.painter());
        result = drawing_.draw(canvas, surface, draw);
    }
    heldKey_ = image.cacheKey();
    std::vector<QRect> rects;
    rects.reserve(result.changed.size());
    for (const PixelRect& r : result.changed)
        rects.emplace_back(r.x - deviceOrigin.x(), r.y - deviceOrigin.y(), r.w, r.h);
    // The drawing gives rows of rectangles, as a region holds them.
    QRegion changed;
    changed.setRects(rects.data(), static_cast<int>(rects.size()));
    return changed;
}

QRegion ImageCopy::copy(const QImage& from, QImage& to, const QRegion& changed) {
    const bool alike = from.format() == to.format() && from.depth() == 32 &&
                       from.devicePixelRatio() == to.devicePixelRatio();
    // Both branches that copy everything report the whole image in its own pixels.
    const QRegion whole(QRect(QPoint(0, 0), canvasPixels(to.rect(), to.devicePixelRatio()).size()));
    QRegion copied;
    if (!alike) {
        QPainter painter(&to);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, from);
        copied = whole;
    } else if (to.cacheKey() != heldKey_) {
        copyPixels(from, to, to.rect());
        copied = whole;
    } else {
        for (const QRect& r : changed)
            copyPixels(from, to, r);
        // The changed rectangles are device pixels, and the caller wants the image's own pixels.
        copied = canvasPixels(changed, to.devicePixelRatio());
    }
    heldKey_ = to.cacheKey();
    return copied;
}

// The view's corner is rounded to a whole device pixel: every call then lies on the same device
// pixels, relative to each other, wherever the view is.
QRegion BufferedImages::draw(const QRect& view, qreal ratio, const std::function<void(Canvas&)>& draw) {
    const QSize device = (QSizeF(view.size()) * ratio).toSize();
    if (backImage_.size() != device || backImage_.devicePixelRatio() != ratio) {
        backImage_ = QImage(device, QImage::Format_RGB32);
        backImage_.setDevicePixelRatio(ratio);
        frontImage_ = QImage(device, QImage::Format_RGB32);
        frontImage_.setDevicePixelRatio(ratio);
    }
    view_ = view;
    // Rounded so the origin lies on a whole device pixel. At ratio 1.5, view x 3 gives 4.5, which
    // qRound makes 5.
    origin_ = QPoint(qRound(view.x() * ratio), qRound(view.y() * ratio));
    return copy_.copy(backImage_, frontImage_, back_.draw(backImage_, draw, origin_))
        .translated(view.topLeft());
}
