/*
 * Writes a picture as a standard bottom-up 24-bit BMP without holding it whole. The 54-byte header
 * goes out first, built from the picture's size. Then one reused band image is filled white, drawn
 * by the caller's callback and written row by row. Bands are taken from the bottom of the picture
 * upward, so the file's bottom-row-first order comes out without seeking. rowBytes sets the padded
 * row length that the header, the size limits and the row buffer all share.
 */
#include "platform/qt/bmpWriter.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr int kHeaderBytes = 14 + 40; // the file's header and the picture's

std::int64_t rowBytes(int width) {
    // Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes, stored as 16.
    return (static_cast<std::int64_t>(width) * 3 + 3) / 4 * 4;
}

// Stores the lowest `bytes` bytes of value at offset `at`, least significant byte first, as BMP
// fields are laid out.
void putLittleEndian(std::array<char, kHeaderBytes>& header, int at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        header[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::array<char, kHeaderBytes> bmpHeader(QSize size, const QImage& band) {
    std::array<char, kHeaderBytes> h{};
    h[0] = 'B';
    h[1] = 'M';
    putLittleEndian(h, 2, static_cast<std::uint32_t>(bmpFileBytes(size)), 4);
    putLittleEndian(h, 10, kHeaderBytes, 4);
    putLittleEndian(h, 14, 40, 4);
    putLittleEndian(h, 18, static_cast<std::uint32_t>(size.width()), 4);
    putLittleEndian(h, 22, static_cast<std::uint32_t>(size.height()), 4); // positive: bottom row first
    putLittleEndian(h, 26, 1, 2);
    putLittleEndian(h, 28, 24, 2);
    putLittleEndian(h, 34, static_cast<std::uint32_t>(rowBytes(size.width()) * size.height()), 4);
    // The density is taken from the band image; a negative value is written as 0.
    putLittleEndian(h, 38, static_cast<std::uint32_t>(std::max(0, band.dotsPerMeterX())), 4);
    putLittleEndian(h, 42, static_cast<std::uint32_t>(std::max(0, band.dotsPerMeterY())), 4);
    return h;
}

// The band's rows, its bottom row first, as the file holds them.
bool writeBand(QIODevice& out, const QImage& band, std::vector<char>& row) {
    // Within a band the rows go bottom first too, continuing the order of the band below it.
    for (int y = band.height() - 1; y >= 0; --y) {
        // Only the first 3 * width bytes of the row buffer are overwritten, so its padding bytes
        // keep the zeros they were created with.
        const auto* px = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        char* to = row.data();
        for (int x = 0; x < band.width(); ++x) {
            *to++ = static_cast<char>(qBlue(px[x]));
            *to++ = static_cast<char>(qGreen(px[x]));
            *to++ = static_cast<char>(qRed(px[x]));
        }
        if (out.write(row.data(), static_cast<qint64>(row.size())) != static_cast<qint64>(row.size()))
            return false;
    }
    return true;
}

} // namespace

std::int64_t bmpFileBytes(QSize size) {
    return kHeaderBytes + rowBytes(size.width()) * size.height();
}

// Rows that fit under the file limit after the header; width 1000 gives (0x7FFFFFFF - 54) / 3000 =
// 715827 rows.
int tallestBmpPicture(int width) {
    if (width <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>((kMostBmpFileBytes - kHeaderBytes) / rowBytes(width),
                                                   std::numeric_limits<int>::max()));
}

// Counted at 4 bytes a pixel, the RGB32 band's own size: width 1000 gives 8388608 / 4000 = 2097
// rows; a width past about two million pixels still gets one row.
int bmpBandRows(int width) {
    return static_cast<int>(std::max<std::int64_t>(1, kBmpBandBytes / (std::max(1, width) * 4LL)));
}

bool writeBmpInBands(QIODevice& out, QSize size, int bandRows, const DrawBand& draw) {
    // Every refusal happens here, before any byte is written.
    if (size.isEmpty() || bandRows < 1 || bmpFileBytes(size) > kMostBmpFileBytes) return false;
    bandRows = std::min(bandRows, size.height());
    QImage band(size.width(), bandRows, QImage::Format_RGB32);
    // A null band means the image could not be allocated.
    if (band.isNull()) return false;
    const auto header = bmpHeader(size, band);
    if (out.write(header.data(), kHeaderBytes) != kHeaderBytes) return false;
    std::vector<char> row(static_cast<std::size_t>(rowBytes(size.width())), 0);
    // Bands lie from the top at whole multiples of bandRows; the bottom one may be shorter.
    for (int top = (size.height() - 1) / bandRows * bandRows; top >= 0; top -= bandRows) {
        const int rows = std::min(bandRows, size.height() - top);
        // Only the shorter bottom band, and the first full band after it, cost a new image.
        if (band.height() != rows) band = QImage(size.width(), rows, QImage::Format_RGB32);
        // Refilled for each band because the draw callback is promised a white band.
        band.fill(Qt::white);
        draw(band, top);
        if (!writeBand(out, band, row)) return false;
    }
    return true;
}
