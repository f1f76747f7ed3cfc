#pragma once
// Drawing on images that are kept between drawings: the back image is drawn again only where the
// drawing changed (platform/retainedDrawing.h), and only that part is copied to the image a
// window shows. An image drawn on, resized or replaced by anyone else is noticed (its cache key
// moves) and then drawn or copied whole, so nothing stale can stay on it. What changed travels
// in device pixels, so that every pixel of an image of any density is drawn and copied. An image
// may hold only the part of a drawing a window shows, so that a table far larger than the window
// costs no more memory than the window.
#include "platform/retainedDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>

class RetainedImage {
  public:
    // Draws on `image` the part of the drawing whose top-left device pixel is `deviceOrigin` (a
    // painter set up by `prepare`, when set); returns the part drawn again, in the image's device
    // pixels.
    QRegion draw(QImage& image, const std::function<void(Canvas&)>& draw, QPoint deviceOrigin = {});
    // The next draw draws everything.
    void forget() { drawing_.forget(); }
    std::function<void(QPainter&)> prepare;
    const QImage& scratch() const { return scratch_; }

  private:
    RetainedDrawing drawing_;
    qint64 heldKey_ = 0;
    // What is drawn again is drawn here first (QtCanvas::clipToDevice). Made and filled with the
    // image it serves, so that no redraw after a resize waits for its memory.
    QImage scratch_;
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

// A back image drawn on and a front image shown, both sized to the part of the canvas in view.
class BufferedImages {
  public:
    explicit BufferedImages(std::function<void(QPainter&)> prepare = {}) {
        back_.prepare = std::move(prepare);
    }
    // Draws the part `view` of the canvas at `ratio` device pixels per canvas pixel (new images
    // when its size or the ratio changes; everything drawn when it moves) and brings the front
    // image up to date; returns what changed on it, in canvas pixels of the canvas. The front
    // image is shown with its top-left at the view's.
    QRegion draw(const QRect& view, qreal ratio, const std::function<void(Canvas&)>& draw);
    const QImage& back() const { return backImage_; }
    const QImage& front() const { return frontImage_; }
    const QImage& scratch() const { return back_.scratch(); }
    // The part of the canvas the images hold, and its top-left device pixel.
    QRect view() const { return view_; }
    QPoint deviceOrigin() const { return origin_; }
    // The next draw draws everything.
    void forget() { back_.forget(); }

  private:
    RetainedImage back_;
    ImageCopy copy_;
    QImage backImage_;
    QImage frontImage_;
    QRect view_;
    QPoint origin_;
};
