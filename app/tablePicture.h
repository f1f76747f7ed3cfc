#pragma once
// The experiment table drawn on an image as the table canvas draws it: whole, or as the bands of a
// picture at one pixel per canvas pixel (platform/qt/bmpWriter.h), so that a table of any size is
// drawn in bounded memory.
#include <QPoint>

class QImage;
class QPainter;

// The painter the table is drawn with, on screen and in pictures: smooth lines and pictures.
void prepareTablePainter(QPainter& painter);
// Draws the table on `image`, whose top-left device pixel is the table's `deviceOrigin`.
void drawTableOn(QImage& image, QPoint deviceOrigin = {});
// Draws the table's rows top .. top + band.height() - 1 on `band`.
void drawTableBand(QImage& band, int top);
