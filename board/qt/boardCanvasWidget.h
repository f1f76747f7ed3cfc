#pragma once
// The board canvas "前绘画板" and its hidden back canvas "后绘画板": the renderer draws the
// board on the back canvas's picture, which is then shown; the wire's rubber band is drawn on the
// shown picture only. The canvas hands its mouse and focus events to the window.
#include "platform/point.h"

#include <QImage>
#include <QWidget>

#include <functional>

class Canvas;

class BoardBackCanvas : public QWidget {
  public:
    explicit BoardBackCanvas(QWidget* parent);
    QImage image;
};

class BoardCanvasWidget : public QWidget {
  public:
    explicit BoardCanvasWidget(QWidget* parent);

    BoardBackCanvas* backCanvas() const { return back_; }
    // Draws on the back canvas (the canvas's size, at the screen's pixel density), then shows it.
    void drawAndPresent(const std::function<void(Canvas&)>& draw);
    // A solid 2-pixel line on the shown picture, gone at the next drawing.
    void drawRubberBand(Point from, Point to, int colour);
    // What the canvas shows, one pixel per canvas pixel.
    QImage picture() const;

    std::function<void(int x, int y)> onLeftPress;
    std::function<void(int x, int y)> onMove;
    std::function<void(int x, int y)> onLeftRelease;
    std::function<void(int x, int y)> onDoubleClick;
    std::function<void()> onRightPress;
    std::function<void()> onFocusLost;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    BoardBackCanvas* back_;
    QImage front_;
};
