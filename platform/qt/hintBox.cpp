/*
 * A read-only text box for hint strings. It converts between the hints' "\r\n" line breaks and the
 * box's "\n", and forwards presses and double-clicks to callbacks the window sets.
 */
#include "platform/qt/hintBox.h"

#include "platform/qt/qtString.h"

#include <QMouseEvent>

HintBox::HintBox(const QString& name, QWidget* parent) : QTextEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void HintBox::showText(const std::string& text) {
    // Hints use "\r\n" for a line break; the box wants plain "\n".
    QString t = toQ(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

std::string HintBox::text() const {
    QString t = toPlainText();
    // Restores "\r\n" breaks, so text() gives back what showText was given.
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQ(t);
}

void HintBox::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress();
    // The callback runs first, then the base handler still handles the press.
    QTextEdit::mousePressEvent(event);
}

void HintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base handler is not called, so a double-click does nothing beyond the callback.
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}
