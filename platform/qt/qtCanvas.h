#pragma once
// Canvas on a QImage (a back buffer or a window's only canvas). The image may hold a part of a
// larger drawing: its top-left device pixel is then the drawing's `deviceOrigin`, and every call
// is drawn where it lies in the drawing (a line the image's edge cuts is shaded from the edge on,
// a little differently from the same line in another part).
#include "platform/canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTransform>

#include <memory>
#include <string>
#include <utility>
#include <vector>

QColor toQColor(int colour); // 0x00BBGGRR
int fromQColor(const QColor& colour);
QFont toQFont(const FontRecord& font);

class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(QImage& image, QPoint deviceOrigin = {});
    ~QtCanvas() override;

    QPainter& painter() { return *painter_; }
    // The image drawing again goes through (made to the canvas's size when it differs), kept by
    // the caller between canvases, so that it is not made anew at every redraw.
    void setScratch(QImage* scratch) { scratch_ = scratch; }

    int width() const override;
    int height() const override;
    double pixelRatio() const override { return image_.devicePixelRatio(); }
    PixelRect devicePixels() const override {
        return {origin_.x(), origin_.y(), image_.width(), image_.height()};
    }
    void setPen(int colour, int width, PenStyle style) override;
    void setPenCap(PenCap cap) override;
    void setBrush(int colour) override;
    void setNoBrush() override;
    void setTextColour(int colour) override;
    void setFont(const FontRecord& font) override;
    FontRecord currentFont() const override { return font_; }
    void clear(int colour) override;
    void line(int x1, int y1, int x2, int y2) override;
    void point(int x, int y) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void arc(int x1, int y1, int x2, int y2, double startDeg, double spanDeg) override;
    void text(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view text) override;
    PixelRect textInk(std::string_view text) override;
    void picture(const PictureRef& picture, int x, int y, int w, int h) override;
    bool pictureSize(const PictureRef& picture, int& w, int& h) override;
    void clipToDevice(const std::vector<PixelRect>& rects) override;
    void unclip() override;
    void restoreDefaults() override;

  private:
    // Ascent and height of the current font's lines.
    std::pair<int, int> lineMeasures();
    // The parts of a picture's device pixels to blend while drawing again; none: blend it whole.
    std::vector<QRect> partsRedrawn(const QRect& device) const;
    // A painter on the pixels drawn on, in device pixels without a transform (pictures).
    QPainter& devicePainter();

    QImage& image_;
    QPoint origin_;        // in device pixels of the drawing
    QTransform placement_; // the painter's transform that puts the origin at the image's corner
    QImage* target_;       // the image drawn on: image_, or the scratch image while drawing again
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainter> imagePainter_; // image_'s painter while the scratch image is drawn on
    QImage deviceView_;                      // target_'s pixels at one device pixel per pixel
    std::unique_ptr<QPainter> devicePainter_;
    QImage* scratch_ = nullptr;
    QImage ownScratch_;
    std::vector<QRect> redrawn_; // device pixels drawn again, from the top
    int tallest_ = 0;
    QPen pen_;
    QColor textColour_;
    FontRecord font_;
    std::string fontKey_; // empty while the painter has its default font
    QFont defaultFont_;
};
