/*
 * Union and intersection of pixel rectangles whose right and bottom edges are exclusive.
 */
#include "platform/pixelRect.h"

#include <algorithm>

PixelRect PixelRect::united(const PixelRect& o) const {
    // An empty rectangle adds nothing to a union.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Example: {0,0,10,10} and {5,5,10,10} give {5,5,5,5}; rectangles that only touch give an
    // empty one.
    return r > l && b > t ? PixelRect{l, t, r - l, b - t} : PixelRect{};
}
