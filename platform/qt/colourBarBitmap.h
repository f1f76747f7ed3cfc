#pragma once
// The colour-bar picture shared by every colour bar of the main window and the drawing board:
// pixel (x, y) of the bitmap is point (x, y) of a bar.
#include <QImage>

extern QImage g_colourBarBitmap;

inline constexpr int kColourBarWidth = 200;
inline constexpr int kColourBarHeight = 24;

// Draws the bitmap (done once at start): black and a grey ramp on the left, then the hues from
// red through yellow, green, blue and magenta back to red, bright above and deep below.
void createColourBarBitmap();
// The colour (0x00BBGGRR) of the bitmap's pixel; black outside it.
int colourBarColourAt(int x, int y);
