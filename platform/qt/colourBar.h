#pragma once
// A colour bar of the main window or the drawing board: shows the shared colour-bar bitmap; a
// press picks the colour under the pointer.
#include <QLabel>

#include <functional>

class ColourBar : public QLabel {
  public:
    // A bar narrower than the bitmap shows all of it, squeezed, and picks what it shows.
    ColourBar(const QString& name, QWidget* parent, int width = 0);
    std::function<void(int colour)> onPick;
    std::function<void()> onHover;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
