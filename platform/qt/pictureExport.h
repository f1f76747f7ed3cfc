#pragma once
// Saving a canvas's picture: a BMP under a name chosen in the save dialog, then the offer to open
// it. The canvases: 1 the experiment table, 2 the drawing board, 3 the simplified diagram.
#include "platform/qt/bmpWriter.h"

// Draws the picture of `size` band by band (bmpWriter.h); a picture too large for a BMP file is
// refused with a message before the dialog opens. Returns true when the picture was written.
bool saveCanvasPicture(int canvasNumber, QSize size, const DrawBand& drawBand);
// The picture as one band.
bool saveCanvasPicture(int canvasNumber, const QImage& picture);
