/*
 * Marks the tiles of device pixels that changed calls can touch, then builds a summed-area table
 * so the number of marked tiles in any tile range comes from four lookups. Calls must come in
 * order: mark for every changed call, then finish, then touches or markedWithin, which read sums_.
 * rects and any read the tiles and the count directly. Lines are broken into pieces of at most 32
 * device pixels along their longest axis. Each piece marks or tests only its own small box, so a
 * long diagonal does not take in the whole rectangle it spans.
 */
#include "platform/dirtyTiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A long line is taken in pieces this many device pixels long.
constexpr int kPiece = 2 * DirtyTiles::kTile;

// A product a hair off a whole number from rounding (3 x 1.1) counts as that number.
constexpr double kSlack = 1e-9;

// floor and ceil for values an int holds, without a call into the library.
int floorOf(double v) {
    const int i = static_cast<int>(v);
    // Truncation moves toward zero, so a negative non-whole value steps down one: -1.5 becomes -1,
    // then -2.
    return i - (v < i);
}
int ceilOf(double v) {
    const int i = static_cast<int>(v);
    // 1.2 becomes 1, then 2; -1.5 truncates to -1 and stays there.
    return i + (v > i);
}

int tilesFor(int pixels, int tile) {
    // Rounds up, so 33 pixels with 16-pixel tiles needs 3 tiles.
    return pixels <= 0 ? 0 : (pixels + tile - 1) / tile;
}

// Where a line's pen reaches beyond its points: the call's box is the points' box grown by it.
int reachOf(const DrawnCall& c) {
    // Reach is how far the box's left edge lies before the leftmost point, so the pen's reach is
    // taken as equal on every side. A polyline reaches here only with two or more points.
    if (c.op == DrawOp::Line) return std::min(c.args[0], c.args[2]) - c.bounds.x;
    int l = c.points.front().x;
    for (const Point& p : c.points)
        l = std::min(l, p.x);
    return l - c.bounds.x;
}

} // namespace

DirtyTiles::DirtyTiles(const PixelRect& device, double ratio)
    : device_(device), ratio_(ratio), cols_(tilesFor(device.w, kTile)), rows_(tilesFor(device.h, kTile)),
      tiles_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0) {}

PixelRect deviceBoxOf(const PixelRect& box, const PixelRect& device, double ratio) {
    if (box.empty()) return {};
    // At ratio 1 the canvas pixels are the device pixels, so no rounding is needed.
    if (ratio == 1.0) return box.intersected(device);
    // Held to the image before rounding: a clear's box reaches far beyond what an int holds once
    // scaled.
    const int l = floorOf(std::max(box.x * ratio + kSlack, static_cast<double>(device.x)));
    const int t = floorOf(std::max(box.y * ratio + kSlack, static_cast<double>(device.y)));
    const int r = ceilOf(
        std::min(static_cast<double>(box.right()) * ratio - kSlack, static_cast<double>(device.right())));
    const int b = ceilOf(
        std::min(static_cast<double>(box.bottom()) * ratio - kSlack, static_cast<double>(device.bottom())));
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

DirtyTiles::Span DirtyTiles::span(const PixelRect& d) const {
    if (d.empty()) return {};
    // d is already held to the image, so the offsets are never negative. The integer division
    // floors the first tile and tilesFor rounds up the end. With d.x 20 and w 20 the tiles are 1
    // and 2.
    return {(d.x - device_.x) / kTile, (d.y - device_.y) / kTile, tilesFor(d.right() - device_.x, kTile),
            tilesFor(d.bottom() - device_.y, kTile)};
}

template <class F> void DirtyTiles::forEachBox(const DrawnCall& c, F&& f) const {
    // Any other call, including a one-point polyline, uses its whole box.
    const bool lines = (c.op == DrawOp::Line) || (c.op == DrawOp::Polyline && c.points.size() > 1);
    if (!lines) {
        f(deviceBox(c.bounds));
        return;
    }
    const int reach = reachOf(c);
    auto segment = [&](Point a, Point b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const int pieces =
            std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)) * ratio_ / kPiece)));
        for (int k = 0; k < pieces; ++k) {
            const double x0 = a.x + dx * k / pieces, x1 = a.x + dx * (k + 1) / pieces;
            const double y0 = a.y + dy * k / pieces, y1 = a.y + dy * (k + 1) / pieces;
            // The piece's points to whole pixels outward, as the box of a line's points counts
            // its last pixel, then the pen's reach.
            const int l = floorOf(std::min(x0, x1)) - reach;
            const int t = floorOf(std::min(y0, y1)) - reach;
            // The +1 takes in the pixel at the far end point itself.
            const int r = ceilOf(std::max(x0, x1)) + 1 + reach;
            const int bottom = ceilOf(std::max(y0, y1)) + 1 + reach;
            f(deviceBox({l, t, r - l, bottom - t}));
        }
    };
    if (c.op == DrawOp::Line)
        segment({c.args[0], c.args[1]}, {c.args[2], c.args[3]});
    else
        for (std::size_t k = 1; k < c.points.size(); ++k)
            segment(c.points[k - 1], c.points[k]);
}

void DirtyTiles::mark(const DrawnCall& call) {
    forEachBox(call, [this](const PixelRect& d) {
        const Span s = span(d);
        for (int row = s.r0; row < s.r1; ++row)
            for (int col = s.c0; col < s.c1; ++col) {
                char& tile = tiles_[static_cast<std::size_t>(row) * cols_ + col];
                // Only tiles that were unmarked before are counted, so marked_ counts distinct
                // tiles.
                marked_ += tile == 0;
                tile = 1;
            }
    });
}

void DirtyTiles::finish() {
    const std::size_t w = static_cast<std::size_t>(cols_) + 1;
    // sums_ has an extra zero row and column, so the recurrence at 660 needs no edge cases.
    sums_.assign(w * (static_cast<std::size_t>(rows_) + 1), 0);
    area_ = 0;
    // The last column and row of tiles may reach past the image.
    const int lastWidth = device_.w - (cols_ - 1) * kTile, lastHeight = device_.h - (rows_ - 1) * kTile;
    for (int row = 0; row < rows_; ++row) {
        const char* line = &tiles_[static_cast<std::size_t>(row) * cols_];
        const long long height = row == rows_ - 1 ? lastHeight : kTile;
        for (int col = 0; col < cols_; ++col) {
            sums_[(row + 1) * w + col + 1] =
                line[col] + sums_[row * w + col + 1] + sums_[(row + 1) * w + col] - sums_[row * w + col];
            if (!line[col]) continue;
            area_ += height * (col == cols_ - 1 ? lastWidth : kTile);
        }
    }
}

long long DirtyTiles::markedIn(const Span& s) const {
    if (s.empty()) return 0;
    const std::size_t w = static_cast<std::size_t>(cols_) + 1;
    // The four corners give the tiles in [c0,c1) x [r0,r1) by inclusion and exclusion.
    return sums_[s.r1 * w + s.c1] - sums_[s.r0 * w + s.c1] - sums_[s.r1 * w + s.c0] + sums_[s.r0 * w + s.c0];
}

long long DirtyTiles::markedWithin(const PixelRect& box) const {
    // Each tile counts as 256 pixels, which overcounts partial tiles, so the result is capped at
    // the box's area.
    return std::min(markedIn(span(box)) * kTile * kTile, box.area());
}

bool DirtyTiles::touches(const DrawnCall& call, const PixelRect& box) const {
    // The box test rejects most calls cheaply. Only lines go on to the per-piece test, so a
    // diagonal whose box crosses marked tiles but whose path misses them is not drawn again.
    if (markedIn(span(box)) == 0) return false;
    if (call.op != DrawOp::Line && call.op != DrawOp::Polyline) return true;
    bool touched = false;
    forEachBox(call, [&](const PixelRect& d) { touched = touched || markedIn(span(d)) > 0; });
    return touched;
}

std::vector<PixelRect> DirtyTiles::rects() const {
    std::vector<PixelRect> out;
    for (int row = 0; row < rows_; ++row)
        for (int col = 0; col < cols_;) {
            if (!tiles_[static_cast<std::size_t>(row) * cols_ + col]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < cols_ && tiles_[static_cast<std::size_t>(row) * cols_ + col])
                ++col;
            // Each row's run of marked tiles becomes one rectangle, trimmed where the last tiles
            // pass the image.
            out.push_back(
                PixelRect{device_.x + first * kTile, device_.y + row * kTile, (col - first) * kTile, kTile}
                    .intersected(device_));
        }
    return out;
}
