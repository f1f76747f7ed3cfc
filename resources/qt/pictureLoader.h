#pragma once
// Renders the picture tables from the embedded SVG drawings (resources/pictureSources.h) and
// registers them with platform/qt/pictureTables.h.
//
// The main window calls loadMainWindowPictures at start (the table's apparatus, the enlarged
// dials, the icons and cursors: a few tens of milliseconds). The multimeter and resistance-box
// windows load their own tables when they open and release them when they close.
//
// Crispness: pictures are rendered at `scale` device pixels per picture pixel and carry that
// device pixel ratio, so a back buffer of the same ratio draws them sharp. A scale of 0 takes
// the highest ratio of the screens.
#include "resources/pictureSources.h"

#include <QImage>

#include <string_view>

// The highest device pixel ratio of the screens (1 without any).
qreal screensPictureScale();
QImage renderPicture(const PictureSource& source, qreal scale = 1.0);
// Renders and registers one table; returns false when a drawing is missing or unreadable (the
// table is registered anyway, with blank pictures where drawings failed).
bool loadPictureTable(std::string_view table, qreal scale = 0);
bool loadMainWindowPictures(qreal scale = 0);
bool loadMultimeterWindowPictures(qreal scale = 0);
void releaseMultimeterWindowPictures();
bool loadResistanceBoxPictures(qreal scale = 0);
void releaseResistanceBoxPictures();
