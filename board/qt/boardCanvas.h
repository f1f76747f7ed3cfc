#pragma once
// Board drawings on a QImage: the window's back buffer, a saved picture, the benchmark.
#include "platform/canvas.h"

#include <QImage>

#include <functional>

// Hands `draw` a canvas on the image, set up as the board draws: aliased, so the grid's dots,
// the wires and the one-pixel lines that hide the symbols' polarity marks fall on whole pixels,
// at device pixel ratio 1 and 2 alike. Texts keep their smoothing.
void drawOnBoardImage(QImage& image, const std::function<void(Canvas&)>& draw);
