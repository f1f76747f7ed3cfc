/*
 * Keeps a floating plain-text box over the canvas for typing one annotation. open() places an
 * empty box at the pointer and records the pad width and line height that measuring an empty text
 * gives. Each text change re-measures the text on a scratch canvas so the box grows to fit.
 * editState() packs the box's place, size, font, the current colour and its text into an
 * AnnotationEdit, which commit() turns into a record appended to g_annotations before redrawing
 * the table.
 */
#include "app/annotationEditor.h"

#include "area/render/annotationBox.h"
#include "area/render/renderArea.h"
#include "model/globals.h"
#include "platform/qt/qtCanvas.h"
#include "platform/qt/qtString.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextEdit>

namespace {
constexpr int kMargin = 2; // document margin: where the text starts inside the box

AnnotationBoxSize measure(const std::string& text, const FontRecord& font) {
    // The measuring needs a canvas to set fonts on; a 1 x 1 scratch image gives one without
    // touching anything on screen.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QtCanvas canvas(scratch);
    return measureAnnotationBox(text, canvas, font);
}

std::string boxText(const QTextEdit* edit) {
    QString t = edit->toPlainText();
    // The text is measured and stored with "\r\n" line breaks, so "a\nb" in the box becomes
    // "a\r\nb".
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQ(t);
}
} // namespace

AnnotationEditor::AnnotationEditor(QWidget* canvas)
    : QObject(canvas), canvas_(canvas), edit_(new QTextEdit(canvas)) {
    edit_->setObjectName(QStringLiteral("实物注释编辑框"));
    edit_->setAcceptRichText(false);
    edit_->setLineWrapMode(QTextEdit::NoWrap);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setFrameShape(QFrame::NoFrame);
    edit_->document()->setDocumentMargin(kMargin);
    edit_->viewport()->installEventFilter(this);
    edit_->hide();
    font_ = g_defaultFont;
    setColour(g_currentColour);
    QObject::connect(edit_, &QTextEdit::textChanged, this, [this] {
        AnnotationBoxSize size = measure(boxText(edit_), font_);
        // The measured width covers only the text, so both document margins are added to it; the
        // measured height is used as it is.
        edit_->resize(size.width + 2 * kMargin, size.height);
    });
}

bool AnnotationEditor::isOpen() const {
    return edit_->isVisible();
}

void AnnotationEditor::open(int x, int y) {
    AnnotationBoxSize size = measure("", font_);
    padWidth_ = size.padWidth;
    lineHeight_ = size.lineHeight;
    edit_->clear();
    edit_->setFont(toQFont(font_));
    // Subtracting half a line height centres the first line on the pointer: with a line height of
    // 20, a press at y = 100 puts the box's top at 90.
    edit_->setGeometry(x, y - size.lineHeight / 2, size.width + 2 * kMargin, size.height);
    setColour(g_currentColour);
    edit_->show();
    edit_->raise();
    edit_->setFocus();
}

bool AnnotationEditor::holdsText() const {
    return isOpen() && annotationFromEdit(editState()).has_value();
}

AnnotationEdit AnnotationEditor::editState() const {
    AnnotationEdit state;
    state.left = edit_->x();
    state.top = edit_->y();
    // Takes off the two margins that open() and the resizes added, giving back the measured text
    // width.
    state.width = edit_->width() - 2 * kMargin;
    state.height = edit_->height();
    // The text starts kMargin pixels inside the box on both axes, so that is the caret's offset.
    state.caretX = kMargin;
    state.caretY = kMargin;
    state.padWidth = padWidth_;
    state.lineHeight = lineHeight_;
    state.font = font_;
    state.colour = g_currentColour;
    state.text = boxText(edit_);
    return state;
}

void AnnotationEditor::commit() {
    // A closed box has nothing to store, so commit() can be called before any command without
    // checking first.
    if (!edit_->isVisible()) return;
    // The state is read before hide() and clear(), since clearing empties the text it takes.
    const AnnotationEdit state = editState();
    edit_->hide();
    edit_->clear();
    // When annotationFromEdit gives no value, nothing is appended and no redraw happens.
    if (auto record = annotationFromEdit(state)) {
        g_annotations.append(*record);
        renderArea(0);
    }
}

void AnnotationEditor::discard() {
    edit_->hide();
    edit_->clear();
}

void AnnotationEditor::setFont(const FontRecord& font) {
    font_ = font;
    refit();
}

void AnnotationEditor::setColour(int colour) {
    edit_->setStyleSheet(
        QStringLiteral("QTextEdit { color: %1; background: white; border: 1px dashed #808080; }")
            .arg(toQColor(colour).name()));
}

void AnnotationEditor::refit() {
    AnnotationBoxSize size = measure(boxText(edit_), font_);
    padWidth_ = size.padWidth;
    lineHeight_ = size.lineHeight;
    edit_->setFont(toQFont(font_));
    // A closed box only takes the new font and metrics; an open one is also resized and gets the
    // caret back at the end of its text.
    if (!edit_->isVisible()) return;
    edit_->resize(size.width + 2 * kMargin, size.height);
    edit_->setFocus();
    edit_->moveCursor(QTextCursor::End);
}

bool AnnotationEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (onRightPress) onRightPress();
        // Returning true stops the right press here, so the text edit never handles it, even when
        // onRightPress is unset.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
