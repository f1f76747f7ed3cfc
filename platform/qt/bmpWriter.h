#pragma once
// A picture written as a BMP file band by band, so that a picture of any size is written in the
// memory of one band: a standard bottom-up 24-bit BMP, whose bands are drawn from the bottom up.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

class QIODevice;

// Draws the picture's rows top .. top + band.height() - 1 on `band`, a white image of the
// picture's full width at one pixel per picture pixel.
using DrawBand = std::function<void(QImage& band, int top)>;

// The size fields of a BMP are 32-bit and many readers take them as signed: no file written may
// pass 2 GiB - 1 bytes.
inline constexpr std::int64_t kMostBmpFileBytes = 0x7FFFFFFF;
// Memory a band may take.
inline constexpr std::int64_t kBmpBandBytes = 8 << 20;

std::int64_t bmpFileBytes(QSize size);
// The tallest picture of this width a BMP file holds.
int tallestBmpPicture(int width);
// The rows of a band of this width, within kBmpBandBytes (one row at least).
int bmpBandRows(int width);

// Writes the picture of `size` as a BMP, in bands of `bandRows` rows drawn by `draw`; false when
// the picture is empty or too large for the file, or a write fails.
bool writeBmpInBands(QIODevice& out, QSize size, int bandRows, const DrawBand& draw);
