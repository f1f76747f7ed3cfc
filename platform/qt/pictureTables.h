#pragma once
// The numbered picture tables, by table name ("component", "diagram", ...). A window registers
// its tables when it loads them and drops them when it closes.
#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Replaces the table; pictures are numbered from 1 in the order given.
void registerPictureTable(const std::string& table, std::vector<QImage> pictures);
void releasePictureTable(const std::string& table);
// A null image when the table or the number does not exist.
const QImage& pictureFromTable(const std::string& table, int number);
// The same picture with its white pixels made transparent, as the canvases draw it.
const QImage& transparentPictureFromTable(const std::string& table, int number);
// The transparent picture at a size of device pixels: itself when it has that size, otherwise
// resampled smoothly once and kept until the tables change.
const QImage& transparentPictureAtSize(const std::string& table, int number, QSize size);
int pictureTableSize(const std::string& table);
// Counts every change of the tables, so a drawing kept from before a change is known stale.
unsigned pictureTablesGeneration();
