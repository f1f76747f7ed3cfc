#pragma once
// The 59 symbol pictures of the simplified diagram, 34 x 24, black on white, drawn here in
// code: the base drawings with a painter, their mirror images and upside-down images by
// reflecting pixels about the anchor column 17 and the anchor row 12, where the leads (row 12)
// and the third terminal's stub (column 17) meet them.
#include <QImage>

#include <vector>

std::vector<QImage> makeDiagramSymbols();
// The 59 pictures while the diagram window is open, empty otherwise.
extern std::vector<QImage> g_diagramSymbolPictures;
// Loads them into g_diagramSymbolPictures and registers them as the picture table "diagram"
// (numbered 1 to 59); releases both again.
void registerDiagramSymbols();
void releaseDiagramSymbols();

// Mirror images about column 17 and row 12 (column 0 and row 0 repeat their neighbours).
QImage mirroredSymbol(const QImage& image);
QImage flippedSymbol(const QImage& image);
