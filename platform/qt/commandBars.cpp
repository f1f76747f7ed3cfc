/*
 * Small factories for toolbar and menu widgets. Each widget or action is made with the bar or menu
 * as its parent, which owns it. Each action's trigger calls a plain function pointer.
 */
#include "platform/qt/commandBars.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

QToolBar* fixedToolBar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromUtf8(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The toolbar offers no context menu, through which toolbars could otherwise be hidden.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

void addMenuButton(QToolBar* bar, const char* text, QMenu* menu) {
    auto* b = new QToolButton(bar);
    b->setText(QString::fromUtf8(text));
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Hides the drop-down arrow, so the button shows its text alone.
    b->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    bar->addWidget(b);
}

QAction* addMenuItem(QMenu* menu, const char* text, void (*handler)(), const QKeySequence& shortcut) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    a->setShortcut(shortcut);
    // The action is the connection's context, so the connection ends when the action is destroyed.
    QObject::connect(a, &QAction::triggered, a, [handler] { handler(); });
    return a;
}

void addCommandButtons(QToolBar* bar, std::initializer_list<CommandButton> buttons) {
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(20, 20));
    QStyle* style = bar->style();
    for (const CommandButton& b : buttons) {
        // An entry with a null text becomes a separator, and its other fields are ignored.
        if (!b.text) {
            bar->addSeparator();
            continue;
        }
        QAction* a = bar->addAction(style->standardIcon(b.icon), QString::fromUtf8(b.text));
        a->setToolTip(QString::fromUtf8(b.hint));
        // Named by its caption, so the action can be looked up by that text.
        a->setObjectName(QString::fromUtf8(b.text));
        auto handler = b.handler;
        QObject::connect(a, &QAction::triggered, a, [handler] { handler(); });
    }
}
