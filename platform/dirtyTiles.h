#pragma once
// The device pixels a kept drawing draws again, as square tiles of the image under the canvas.
// Every pixel a changed call can touch is marked, a long line piece by piece along its path;
// the calls to draw again are those that can touch a marked tile. Device pixels, not canvas
// pixels, so that at any pixel ratio every pixel of the image lies in some tile and no tile
// reaches past the image. The tiles are small: what is drawn again is drawn unclipped on a
// scratch image and only the tiles are copied, so their number costs little.
#include "platform/drawingRecord.h"

#include <vector>

// The device pixels of `device` (an image's, placed in the drawing) a box of canvas pixels can
// touch at `ratio`, every partly covered one included; empty when the box misses the image.
PixelRect deviceBoxOf(const PixelRect& canvasBox, const PixelRect& device, double ratio);

class DirtyTiles {
  public:
    static constexpr int kTile = 16; // device pixels a side

    DirtyTiles(const PixelRect& device, double ratio);
    void mark(const DrawnCall& call);
    // Ends the marking; the questions below may then be asked.
    void finish();

    bool any() const { return marked_ > 0; }
    long long area() const { return area_; } // marked device pixels
    // The device pixels of a call's box, held to the image.
    PixelRect deviceBox(const PixelRect& canvasBox) const { return deviceBoxOf(canvasBox, device_, ratio_); }
    // Whether the call, whose device box is `box`, can touch a marked tile.
    bool touches(const DrawnCall& call, const PixelRect& box) const;
    // Device pixels of a box on marked tiles, at most.
    long long markedWithin(const PixelRect& box) const;
    // The marked tiles as rectangles held to the image, row by row, left to right.
    std::vector<PixelRect> rects() const;

  private:
    // The tiles a device box covers, as a range [c0, c1) x [r0, r1); empty when off the image.
    struct Span {
        int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        bool empty() const { return c0 >= c1 || r0 >= r1; }
    };
    Span span(const PixelRect& device) const;
    long long markedIn(const Span& s) const;
    // Calls `f` with each device box the call can touch: its box, or pieces along its lines.
    template <class F> void forEachBox(const DrawnCall& call, F&& f) const;

    PixelRect device_;
    double ratio_;
    int cols_, rows_;
    std::vector<char> tiles_;
    std::vector<int> sums_; // marked tiles above and left of each corner, (cols + 1) x (rows + 1)
    long long marked_ = 0;
    long long area_ = 0;
};
