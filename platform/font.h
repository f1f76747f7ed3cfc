#pragma once
// A font as the canvas takes it and the annotations store it: angle, bold, italic, strike-out,
// underline, size in points and face name.
#include <string>

struct FontRecord {
    int angle = 0;
    int bold = 0;
    int italic = 0;
    int strikeOut = 0;
    int underline = 0;
    int size = 9; // points
    std::string face;
    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};
