#pragma once
// How every picture of every table is made from the SVG drawings of resources/pictures: one
// table of data, interpreted by the loader (resources/qt/pictureLoader.h). Frames that only turn
// a drawing (zero screws, selector positions, resistance-box knobs, motor armature) are the
// same drawing rotated, so each is drawn once.
#include <string_view>
#include <vector>

struct PictureLayer {
    std::string_view drawing; // file name under resources/pictures, without ".svg"
    double rotateDeg = 0;     // clockwise on screen, about (centreX, centreY) of the picture
    double centreX = 0;
    double centreY = 0;
    bool mirrored = false; // flipped left to right (before turning)
};

struct PictureSource {
    std::string_view table;
    int number = 0;
    int width = 0; // the size of the picture in the table
    int height = 0;
    int background = -1;              // 0x00BBGGRR filled under the layers; -1 leaves it transparent
    std::vector<PictureLayer> layers; // each drawn over the whole picture, in order
};

// Every picture of every table, table by table in number order.
const std::vector<PictureSource>& pictureSources();
// The pictures of one table, in number order (numbers run 1..count without gaps).
std::vector<const PictureSource*> pictureSourcesOf(std::string_view table);
