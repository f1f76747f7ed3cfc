/*
 * Read-only hint display that takes and returns text with "\r\n" line breaks, converting to and
 * from the "\n" the widget holds, and forwards presses and left double-clicks to its callbacks.
 */
#include "app/hintBox.h"

#include "platform/qt/qtString.h"

#include <QMouseEvent>

HintBox::HintBox(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("实物提示超级编辑框"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFixedHeight(58);
}

void HintBox::showText(const std::string& text) {
    // Hints use "\r\n" for a line break; the box wants plain "\n".
    QString t = toQ(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
}

std::string HintBox::text() const {
    QString t = toPlainText();
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQ(t);
}

void HintBox::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress();
    // The press is passed on after the callback, so the box keeps its default press handling.
    QTextEdit::mousePressEvent(event);
}

void HintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The default double-click handling is skipped for every button, not only the left one.
    if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
}
