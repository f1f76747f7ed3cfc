#include "area/render/drawArrow.h"

#include <cmath>

namespace {
Point rounded(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}
} // namespace

void drawArrow(Canvas& canvas, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy) {
    double length = std::hypot(dx, dy);
    if (length < 0.5) return;
    double ux = dx / length, uy = dy / length; // along the shaft, towards the head
    const double cosA = std::cos(30.0 * 3.14159265358979 / 180.0), sinA = 0.5;
    double hx = double(x) + dx, hy = double(y) + dy;
    // The blades point back from the head, turned 30 degrees either side of the shaft.
    Point head = rounded(hx, hy);
    Point wing1 = rounded(hx - blade * (ux * cosA - uy * sinA), hy - blade * (uy * cosA + ux * sinA));
    Point wing2 = rounded(hx - blade * (ux * cosA + uy * sinA), hy - blade * (uy * cosA - ux * sinA));
    int width = shaft < 1 ? 1 : shaft;
    if (type == 1) {
        canvas.setPen(colour, width);
        canvas.line(x, y, head.x, head.y);
        canvas.line(wing1.x, wing1.y, head.x, head.y);
        canvas.line(wing2.x, wing2.y, head.x, head.y);
        return;
    }
    // The shaft stops inside the head so its square end never pokes out of the tip.
    double inset = blade * cosA * 0.8;
    if (inset > length) inset = length;
    Point shaftEnd = rounded(hx - ux * inset, hy - uy * inset);
    canvas.setPen(colour, width);
    canvas.line(x, y, shaftEnd.x, shaftEnd.y);
    canvas.setPen(colour, 1);
    canvas.setBrush(colour);
    canvas.polygon({head, wing1, wing2});
}
