#pragma once
// The pieces the windows' menu bars and toolbars are made of: a fixed toolbar, a button on it
// that pops up a menu, a menu item, and a row of text-under-icon command buttons from a table.
#include <QKeySequence>
#include <QStyle>

#include <initializer_list>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

// A toolbar that cannot be moved, floated or hidden by a context menu.
QToolBar* fixedToolBar(QWidget* parent, const char* name);
// A text button that pops up the menu at once.
void addMenuButton(QToolBar* bar, const char* text, QMenu* menu);
QAction* addMenuItem(QMenu* menu, const char* text, void (*handler)(), const QKeySequence& shortcut = {});

// One button of a toolbar; a null text is a separator. The button's action is named by its text.
struct CommandButton {
    const char* text;
    const char* hint;
    QStyle::StandardPixmap icon;
    void (*handler)();
};
void addCommandButtons(QToolBar* bar, std::initializer_list<CommandButton> buttons);
