/*
 * Shows a plain-text QTextEdit over the canvas widget for typing an annotation, and sizes it by
 * measureAnnotationBox in the chosen font instead of Qt's own layout. open places and shows it,
 * textChanged and refit resize it as the text or the font changes, and take hides it and returns
 * its place, metrics, font, colour and text. Lines are joined by CR LF. A right press on its
 * viewport is swallowed and passed on to onRightPress.
 */
#include "platform/qt/annotationEditBox.h"

#include "platform/qt/qtCanvas.h"
#include "platform/qt/qtString.h"
#include "platform/qt/savableText.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextEdit>

namespace {
constexpr int kMargin = 2; // document margin: where the text starts inside the box

// Measures through a QtCanvas on a 1×1 scratch image, so the box follows QtCanvas metrics.
AnnotationBoxSize measure(const std::string& text, const FontRecord& font) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QtCanvas canvas(scratch);
    return measureAnnotationBox(text, canvas, font);
}

// The box's newlines become CR LF in every text that is measured, tested or taken.
std::string boxText(const QTextEdit* edit) {
    QString t = edit->toPlainText();
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQ(t);
}
} // namespace

AnnotationEditBox::AnnotationEditBox(QWidget* canvas, const QString& name)
    : QObject(canvas), canvas_(canvas), edit_(new QTextEdit(canvas)) {
    edit_->setObjectName(name);
    edit_->setAcceptRichText(false);
    edit_->setLineWrapMode(QTextEdit::NoWrap);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setFrameShape(QFrame::NoFrame);
    edit_->document()->setDocumentMargin(kMargin);
    edit_->viewport()->installEventFilter(this);
    edit_->hide();
    setColour(0);
    keepTextSavable(edit_); // before the refit below, which then measures the text kept
    QObject::connect(edit_, &QTextEdit::textChanged, this, [this] {
        AnnotationBoxSize size = measure(boxText(edit_), font_);
        // The measured width gets the document margin on both sides.
        edit_->resize(size.width + 2 * kMargin, size.height);
    });
}

bool AnnotationEditBox::isOpen() const {
    return edit_->isVisible();
}

void AnnotationEditBox::open(int x, int y, int colour) {
    AnnotationBoxSize size = measure("", font_);
    padWidth_ = size.padWidth;
    lineHeight_ = size.lineHeight;
    edit_->clear();
    edit_->setFont(toQFont(font_));
    // Moves the box up half a line, so the point given falls in the middle of the first line.
    edit_->setGeometry(x, y - size.lineHeight / 2, size.width + 2 * kMargin, size.height);
    setColour(colour);
    edit_->show();
    edit_->raise();
    edit_->setFocus();
}

std::optional<AnnotationEdit> AnnotationEditBox::take(int colour) {
    if (!edit_->isVisible()) return std::nullopt;
    edit_->hide();
    AnnotationEdit state;
    state.left = edit_->x();
    state.top = edit_->y();
    // Takes the margins back off, reversing the width given when sizing.
    state.width = edit_->width() - 2 * kMargin;
    state.height = edit_->height();
    state.caretX = kMargin;
    state.caretY = kMargin;
    state.padWidth = padWidth_;
    state.lineHeight = lineHeight_;
    state.font = font_;
    state.colour = colour;
    state.text = boxText(edit_);
    edit_->clear();
    return state;
}

bool AnnotationEditBox::holdsText() const {
    // An open box with only blank text counts as holding none.
    return isOpen() && !isBlankAnnotationText(boxText(edit_));
}

void AnnotationEditBox::discard() {
    edit_->hide();
    edit_->clear();
}

void AnnotationEditBox::setFont(const FontRecord& font) {
    font_ = font;
    refit();
}

void AnnotationEditBox::setColour(int colour) {
    // The colour is applied through the style sheet together with the white background and dashed
    // border.
    edit_->setStyleSheet(
        QStringLiteral("QTextEdit { color: %1; background: white; border: 1px dashed #808080; }")
            .arg(toQColor(colour).name()));
}

void AnnotationEditBox::refit() {
    AnnotationBoxSize size = measure(boxText(edit_), font_);
    padWidth_ = size.padWidth;
    lineHeight_ = size.lineHeight;
    edit_->setFont(toQFont(font_));
    // The font and metrics follow even while the box is hidden, but only a visible box is resized
    // and focused.
    if (!edit_->isVisible()) return;
    edit_->resize(size.width + 2 * kMargin, size.height);
    edit_->setFocus();
    edit_->moveCursor(QTextCursor::End);
}

bool AnnotationEditBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (onRightPress) onRightPress();
        // Returning true keeps the right press from reaching the QTextEdit.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
