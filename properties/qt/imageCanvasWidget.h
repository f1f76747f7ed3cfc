#pragma once
// A canvas control that shows an image and reports presses, releases and moves in its pixels.
// The instrument windows draw into its image (directly, or by copying a back buffer into it).
#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

class ImageCanvasWidget : public QWidget {
  public:
    ImageCanvasWidget(const QString& name, int width, int height, QWidget* parent);

    QImage& image() { return image_; }
    // Paints on the image through the Canvas interface and shows the result.
    void draw(const std::function<void(Canvas&)>& paint);
    void resizeCanvas(int width, int height);

    std::function<void(int x, int y)> onLeftDown;
    std::function<void(int x, int y)> onLeftUp;
    std::function<void(int x, int y)> onMove;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage image_;
};
