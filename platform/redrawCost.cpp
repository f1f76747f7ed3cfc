#include "platform/redrawCost.h"

#include "platform/canvas.h"

#include <cmath>
#include <cstdlib>

namespace {

struct OpCost {
    double perCall;
    double perLengthPixel; // of the lines drawn, in device pixels
    double perBoxPixel;
};

// Text filled from outlines (kLargestCachedGlyphPixels) costs several times as much.
constexpr double kOutlineFactor = 8;

OpCost costsOf(DrawOp op) {
    switch (op) {
    case DrawOp::Clear:
        return {0, 0, 0}; // with the image's pixels
    case DrawOp::Line:
    case DrawOp::Point:
    case DrawOp::Arc:
        return {1000, 20, 0};
    case DrawOp::Polyline: // joined: the painter strokes it as a path
        return {12000, 20, 0};
    case DrawOp::Polygon:
    case DrawOp::Rectangle:
    case DrawOp::RoundRect:
    case DrawOp::Ellipse:
        return {1500, 10, 0.5};
    case DrawOp::Text:
        return {2700, 0, 1};
    case DrawOp::Picture:
        return {1000, 0, 0}; // and its blended pixels
    }
    return {1500, 10, 0.5};
}

double lineLength(const DrawnCall& c) {
    auto span = [](Point a, Point b) { return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)); };
    switch (c.op) {
    case DrawOp::Line:
        return span({c.args[0], c.args[1]}, {c.args[2], c.args[3]});
    case DrawOp::Polyline:
    case DrawOp::Polygon: {
        double length = 0;
        for (std::size_t k = 1; k < c.points.size(); ++k)
            length += span(c.points[k - 1], c.points[k]);
        return length;
    }
    case DrawOp::Point:
    case DrawOp::Clear:
    case DrawOp::Text:
    case DrawOp::Picture:
        return 0;
    default: // the outline of a box
        return 2.0 * (std::abs(c.args[2] - c.args[0]) + std::abs(c.args[3] - c.args[1]));
    }
}

// A device pixel of a picture blended.
constexpr double kPerBlendedPixel = 0.1;

} // namespace

double costOf(const DrawnCall& c, const DrawState& state, double ratio, long long box, long long blended) {
    const OpCost cost = costsOf(c.op);
    double perBox = cost.perBoxPixel;
    if (c.op == DrawOp::Text && state.font.size * 4.0 / 3.0 * ratio >= kLargestCachedGlyphPixels)
        perBox *= kOutlineFactor;
    return cost.perCall + cost.perLengthPixel * lineLength(c) * ratio + perBox * static_cast<double>(box) +
           (c.op == DrawOp::Picture ? kPerBlendedPixel * static_cast<double>(blended) : 0.0);
}
