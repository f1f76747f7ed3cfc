#pragma once
// The floating edit box "实物注释编辑框" on the experiment canvas: an annotation-tool press
// opens it at the pointer, it grows with its text, and a commit turns its text into an annotation
// of the table.
#include "model/records.h"

#include <QObject>

#include <functional>

struct AnnotationEdit;
class QTextEdit;
class QWidget;

class AnnotationEditor : public QObject {
  public:
    explicit AnnotationEditor(QWidget* canvas);

    // Opens an empty box with its left edge at x, vertically centred on y.
    void open(int x, int y);
    // Stores the text as an annotation when it is not blank, hides and empties the box.
    void commit();
    // Hides and empties the box without storing (a new or opened experiment).
    void discard();
    bool isOpen() const;
    // True while the box is open with a text a commit would store.
    bool holdsText() const;

    // The font of the box, for the annotation being typed and the next ones.
    void setFont(const FontRecord& font);
    const FontRecord& font() const { return font_; }
    void setColour(int colour);
    QTextEdit* editBox() const { return edit_; }

    // A right press in the box switches to the select tool (which commits).
    std::function<void()> onRightPress;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refit();
    AnnotationEdit editState() const;
    QWidget* canvas_;
    QTextEdit* edit_;
    FontRecord font_;
    int padWidth_ = 0;
    int lineHeight_ = 0;
};
