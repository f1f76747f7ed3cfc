#pragma once
// A rectangle of pixels: of the canvas, or of the image under it (device pixels).

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool intersects(const PixelRect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    PixelRect united(const PixelRect& o) const;
    PixelRect intersected(const PixelRect& o) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
