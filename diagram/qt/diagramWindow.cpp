// Placeholder until the diagram window lands.
#include "diagram/qt/diagramWindow.h"

void showSimplifiedDiagram(int, QWidget*) {}
