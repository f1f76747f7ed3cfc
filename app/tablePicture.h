#pragma once
// The experiment table as a picture at one pixel per canvas pixel, drawn band by band
// (platform/qt/bmpWriter.h), so that a table of any size is drawn in bounded memory.
class QImage;

// Draws the table's rows top .. top + band.height() - 1 on `band`, as the table canvas draws them.
void drawTableBand(QImage& band, int top);
