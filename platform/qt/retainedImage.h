#pragma once
// Drawing on images that are kept between drawings: the back image is drawn again only where the
// drawing changed (platform/retainedDrawing.h), and only that part is copied to the image a
// window shows. An image drawn on, resized or replaced by anyone else is noticed (its cache key
// moves) and then drawn or copied whole, so nothing stale can stay on it. What changed travels
// in device pixels, so that every pixel of an image of any density is drawn and copied.
#include "platform/retainedDrawing.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

class RetainedImage {
  public:
    // Draws on `image` (a painter set up by `prepare`, when set); returns the part drawn again,
    // in device pixels.
    QRegion draw(QImage& image, const std::function<void(Canvas&)>& draw);
    // The next draw draws everything.
    void forget() { drawing_.forget(); }
    std::function<void(QPainter&)> prepare;

  private:
    RetainedDrawing drawing_;
    qint64 heldKey_ = 0;
    QImage scratch_; // what is drawn again is drawn here first (QtCanvas::clipToDevice)
};

// Copies the changed device pixels of one image onto another of the same density, or all of it
// while the other does not hold the last copy.
class ImageCopy {
  public:
    // Returns the part copied, in the other image's own pixels (what a window shows again).
    QRegion copy(const QImage& from, QImage& to, const QRegion& changedDevicePixels);

  private:
    qint64 heldKey_ = 0;
};

// A back image drawn on and a front image shown, both sized to the canvas.
class BufferedImages {
  public:
    explicit BufferedImages(std::function<void(QPainter&)> prepare = {}) {
        back_.prepare = std::move(prepare);
    }
    // Draws at `size` canvas pixels and `ratio` device pixels per canvas pixel (new images when
    // either changes) and brings the front image up to date; returns what changed on it, in
    // canvas pixels.
    QRegion draw(QSize size, qreal ratio, const std::function<void(Canvas&)>& draw);
    const QImage& back() const { return backImage_; }
    const QImage& front() const { return frontImage_; }
    // The next draw draws everything.
    void forget() { back_.forget(); }

  private:
    RetainedImage back_;
    ImageCopy copy_;
    QImage backImage_;
    QImage frontImage_;
};
