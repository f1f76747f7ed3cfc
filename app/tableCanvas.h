#pragma once
// The experiment canvas "显示画板" and its hidden back buffer "后台画板". The renderer draws the
// table on the back buffer; the canvas shows the copy and hands the mouse to the editor's hooks.
// Both images are kept: a redraw draws and copies only what changed.
#include "platform/qt/retainedImage.h"

#include <QImage>
#include <QWidget>

#include <functional>

class BackCanvas : public QWidget {
  public:
    explicit BackCanvas(QWidget* parent);
    const QImage& image() const { return images.back(); }
    BufferedImages images;
};

class TableCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit TableCanvas(QWidget* parent);

    BackCanvas* backCanvas() const { return back_; }
    const QImage& shownImage() const { return back_->images.front(); }
    // What the canvas shows, one pixel per canvas pixel (for saving as a picture).
    QImage pictureOfTable() const;
    // Draws on the back buffer (sized to the canvas), then copies it to the canvas.
    void drawAndPresent(const std::function<void(class Canvas&)>& draw);

    // Called before a left press goes anywhere else (commits a pending annotation), and for a
    // press with the annotation tool (opens the annotation box).
    std::function<void()> beforeLeftPress;
    std::function<void(int x, int y)> annotationPress;

  signals:
    void resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    BackCanvas* back_;
};
