#pragma once
// Saving the diagram canvas as a BMP file the user names, then offering to open it.
#include <QImage>

// Returns true when the picture was written.
bool saveDiagramPicture(const QImage& picture);
