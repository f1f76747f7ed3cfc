#pragma once
// The experiment canvas "显示画板" and its hidden back buffer "后台画板". The canvas is as large as
// the table (it scrolls), but the renderer draws on the back buffer only the part of it in view;
// the canvas shows the copy there and hands the mouse, in table coordinates, to the editor's
// hooks. Both images are kept: a redraw draws and copies only what changed.
#include "model/point.h"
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
    // The part of the canvas its parent shows (the scroll area's viewport), in canvas pixels.
    QRect view() const;
    // Draws the view on the back buffer, then copies it to the canvas.
    void drawAndPresent(const std::function<void(class Canvas&)>& draw);
    // Sizes the canvas for contents reaching to `extent`: while a button is held on it, or while
    // the user drags a scroll bar's handle (`scrolling`), it only grows; otherwise it keeps the
    // room the view stands on; within fitContentsWhile it fits the contents, even if the view
    // must move.
    void fitTo(Point extent, bool scrolling);
    void fitContentsWhile(const std::function<void()>& change);

    // Called before a left press goes anywhere else (commits a pending annotation), and for a
    // press with the annotation tool (opens the annotation box).
    std::function<void()> beforeLeftPress;
    std::function<void(int x, int y)> annotationPress;

  signals:
    // The part in view is no longer the part drawn (resized, scrolled, the window resized).
    void viewChanged();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void noticeView();

    BackCanvas* back_;
    QWidget* watchedParent_ = nullptr;
    Qt::MouseButtons heldButtons_;
    bool fitContents_ = false;
};
