#pragma once
class QWidget;

// Opens the simplified-diagram window for source 1 (the experiment) or 2 (the drawing board),
// or, when it is open, brings it to the front and rebuilds it.
void showSimplifiedDiagram(int source, QWidget* parent);
