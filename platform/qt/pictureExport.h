#pragma once
// Saving a canvas's picture: a BMP under a name chosen in the save dialog, then the offer to open
// it. The canvases: 1 the experiment table, 2 the drawing board, 3 the simplified diagram.
class QImage;

// Returns true when the picture was written.
bool saveCanvasPicture(int canvasNumber, const QImage& picture);
