#pragma once
// A colour bar: shows the shared colour-bar bitmap; a press picks the colour under the pointer.
#include <QLabel>

#include <functional>

class ColourBar : public QLabel {
  public:
    ColourBar(const QString& name, QWidget* parent);
    std::function<void(int colour)> onPick;
    std::function<void()> onHover;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
