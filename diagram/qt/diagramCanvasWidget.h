#pragma once
// The diagram window's canvas "电路图画板": shows the picture the last build drew on it.
#include <QImage>
#include <QWidget>

class DiagramCanvasWidget : public QWidget {
  public:
    explicit DiagramCanvasWidget(QWidget* parent);
    QImage& image() { return image_; }
    void setImage(const QImage& image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};
