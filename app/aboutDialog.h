#pragma once
class QWidget;

// The About window, modal.
void showAboutDialog(QWidget* parent);
