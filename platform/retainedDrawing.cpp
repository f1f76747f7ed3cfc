#include "platform/retainedDrawing.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far ahead the matching looks for the two drawings to meet again after calls that differ.
constexpr int kLookahead = 16;
// Beyond this many rectangles to draw again, or this share of the canvas, drawing all is as
// cheap; beyond this many changed pieces, merging them would cost more than it saves.
constexpr std::size_t kMostRects = 256;
constexpr std::size_t kMostChanges = 2048;
constexpr double kMostShare = 0.5;
// Two rectangles become one when that draws no more than this many pixels more.
constexpr long long kMergeSlack = 32 * 32;
// The length of the pieces a changed line is taken in.
constexpr int kLinePiece = 32;

int snapDown(int v) {
    const int g = RetainedDrawing::kGrid;
    return v >= 0 ? v / g * g : -((-v + g - 1) / g) * g;
}
int snapUp(int v) {
    return -snapDown(-v);
}

// Snapped to the grid and held to the canvas (grown to the grid, so no edge moves inside it).
PixelRect snapped(const PixelRect& r, const PixelRect& canvas) {
    const int l = snapDown(r.x), t = snapDown(r.y);
    return PixelRect{l, t, snapUp(r.right()) - l, snapUp(r.bottom()) - t}.intersected(canvas);
}

// Rectangles whose union adds little to them become one. Others may overlap: drawn again one
// after the other, the overlap comes out the same.
void merge(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size();) {
                const PixelRect u = rects[i].united(rects[j]);
                if (u.area() <= rects[i].area() + rects[j].area() + kMergeSlack) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
    }
}

// A long slanted line changes pixels only along its path, not in the whole of its box: it is
// taken piece by piece.
void addChange(std::vector<PixelRect>& rects, const DrawnCall& c) {
    const int x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
    const int dx = x2 - x1, dy = y2 - y1;
    const int pieces = c.op == DrawOp::Line ? std::max(std::abs(dx), std::abs(dy)) / kLinePiece : 0;
    if (pieces <= 1) {
        rects.push_back(c.bounds);
        return;
    }
    // How far the call's box reaches beyond the line's end points, and a pixel for rounding.
    const int reach = (c.bounds.w - std::abs(dx) - 1) / 2 + 1;
    for (int k = 0; k < pieces; ++k) {
        const int xa = x1 + dx * k / pieces, ya = y1 + dy * k / pieces;
        const int xb = x1 + dx * (k + 1) / pieces, yb = y1 + dy * (k + 1) / pieces;
        rects.push_back({std::min(xa, xb) - reach, std::min(ya, yb) - reach,
                         std::abs(xb - xa) + 1 + 2 * reach, std::abs(yb - ya) + 1 + 2 * reach});
    }
}

// The rectangles of the calls one drawing does not share with the other, matched in order; whole
// when there are too many to be worth drawing piecemeal.
struct DrawingDifference {
    bool whole = false;
    std::vector<PixelRect> rects;
};

DrawingDifference differenceOf(const DrawingRecord& before, const DrawingRecord& after) {
    const auto& o = before.calls;
    const auto& n = after.calls;
    auto alike = [&](std::size_t a, std::size_t b) {
        return o[a].hash == n[b].hash && before.same(o[a], after, n[b]);
    };
    DrawingDifference d;
    std::size_t i = 0, j = 0;
    while (i < o.size() && j < n.size()) {
        if (alike(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The nearest place where the two meet again; when none is near, both calls differ.
        std::size_t skipOld = 1, skipNew = 1;
        bool met = false;
        for (std::size_t dist = 1; dist <= kLookahead && !met; ++dist)
            for (std::size_t a = 0; a <= dist; ++a) {
                const std::size_t b = dist - a;
                if (i + a < o.size() && j + b < n.size() && alike(i + a, j + b)) {
                    skipOld = a;
                    skipNew = b;
                    met = true;
                    break;
                }
            }
        for (std::size_t k = 0; k < skipOld; ++k)
            addChange(d.rects, o[i + k]);
        for (std::size_t k = 0; k < skipNew; ++k)
            addChange(d.rects, n[j + k]);
        i += skipOld;
        j += skipNew;
        if (d.rects.size() > kMostChanges) {
            d.whole = true;
            return d;
        }
    }
    for (; i < o.size(); ++i)
        addChange(d.rects, o[i]);
    for (; j < n.size(); ++j)
        addChange(d.rects, n[j]);
    d.whole = d.rects.size() > kMostChanges;
    return d;
}

} // namespace

RetainedDrawing::Result RetainedDrawing::draw(Canvas& canvas, std::uint64_t surface,
                                              const std::function<void(Canvas&)>& draw) {
    DrawingRecorder recorder(canvas, last_.calls.size());
    draw(recorder);
    DrawingRecord now = recorder.take();

    const PixelRect whole{0, 0, canvas.width(), canvas.height()};
    const PixelRect grid{0, 0, snapUp(whole.w), snapUp(whole.h)};
    Result result;
    result.whole = !held_ || surface != surface_;
    if (!result.whole) {
        const DrawingDifference d = differenceOf(last_, now);
        const auto tooMuch = [&] {
            long long area = 0;
            for (const PixelRect& r : result.changed)
                area += r.area();
            return static_cast<double>(area) > kMostShare * static_cast<double>(grid.area());
        };
        result.whole = d.whole;
        for (const PixelRect& r : d.rects)
            if (PixelRect s = snapped(r, grid); !s.empty()) result.changed.push_back(s);
        // Before merging as well: overlapping pieces count twice, but merging them all costs.
        result.whole = result.whole || (result.changed.size() > kMostRects && tooMuch());
        if (!result.whole) {
            merge(result.changed);
            result.whole = result.changed.size() > kMostRects || tooMuch();
        }
    }
    canvas.unclip();
    if (result.whole) {
        now.replay(canvas);
        result.changed = {whole};
    } else {
        for (const PixelRect& r : result.changed) {
            canvas.clipTo(r.x, r.y, r.w, r.h);
            now.replay(canvas, &r);
        }
        canvas.unclip();
    }
    last_ = std::move(now);
    surface_ = surface;
    held_ = true;
    return result;
}
