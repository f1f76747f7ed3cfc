#pragma once
// The simplified-diagram window "简化电路图": its canvas "电路图画板", the supply's polarity,
// the refresh and save buttons. It is opened once and rebuilt while it stays open.
#include <QImage>
#include <QWidget>

class QWidget;

// Opens the simplified-diagram window for source 1 (the experiment) or 2 (the drawing board),
// or, when it is open, brings it to the front and rebuilds it. The window is owned by `parent`,
// the window that asked for it (also when another asked before), and so stands over it.
void showSimplifiedDiagram(int source, QWidget* parent);

// 1 while the window is open and its last build drew a diagram.
extern int g_diagramShown;
// The canvas contents of the last build that drew, put back after the window was minimised.
extern QImage g_diagramImage;
// 1 after the window was seen minimised, until the picture was put back.
extern int g_diagramMinimised;

// The open diagram window, or nullptr.
QWidget* diagramWindow();
