#pragma once
// The floating edit box in which an annotation is typed, on a canvas of the experiment table or
// of the drawing board: a press with the annotation tool opens it at the pointer, it grows with
// its text, and a commit hands what it holds to the window, which stores the annotation.
#include "platform/annotationMeasure.h"

#include <QObject>

#include <functional>
#include <optional>

class QTextEdit;
class QWidget;

class AnnotationEditBox : public QObject {
  public:
    // The box is a child of the canvas, named `name`.
    AnnotationEditBox(QWidget* canvas, const QString& name);

    // Opens an empty box with its left edge at x, vertically centred on y, typing in `colour`.
    void open(int x, int y, int colour);
    // Hides and empties the box and gives what it held (with `colour` as the annotation's
    // colour); nothing while it is hidden.
    std::optional<AnnotationEdit> take(int colour);
    // Hides and empties the box without storing (a new or opened document).
    void discard();
    bool isOpen() const;
    // True while the box is open with a text a commit would store.
    bool holdsText() const;

    // The font of the box, for the annotation being typed and the next ones; a shown box is
    // refitted to it.
    void setFont(const FontRecord& font);
    const FontRecord& font() const { return font_; }
    // The text colour (0x00BBGGRR) of the box.
    void setColour(int colour);
    QTextEdit* editBox() const { return edit_; }
    // Pad width and line height of the current font ("aaa" and "f").
    int padWidth() const { return padWidth_; }
    int lineHeight() const { return lineHeight_; }

    // A right press in the box (the windows switch to the select tool, which commits).
    std::function<void()> onRightPress;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refit();
    QWidget* canvas_;
    QTextEdit* edit_;
    FontRecord font_;
    int padWidth_ = 0;
    int lineHeight_ = 0;
};
