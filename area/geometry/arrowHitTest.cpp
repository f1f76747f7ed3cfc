#include "area/geometry/arrowHitTest.h"

#include <algorithm>
#include <cmath>

bool arrowPassesNear(int tailX, int tailY, int dx, int dy, int x, int y) {
    const double tx = tailX, ty = tailY;
    auto near = [&](double sx, double sy) {
        const double ex = x - std::trunc(sx), ey = y - std::trunc(sy);
        return ex * ex + ey * ey <= 100;
    };
    if (near(tx, ty) || near(tx + dx, ty + dy)) return true;
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    const long long n = std::max(0LL, static_cast<long long>(length) / 7 - 1);
    if (n == 0) return false;
    // Place k lies k/n of the way along the shaft. Taken to whole pixels it moves by less than 1.5,
    // so a place within reach lies within 11.5 pixels, along the shaft, of the point's foot on it.
    constexpr double kReach = 12.0;
    const double along = ((x - tx) * dx + (y - ty) * dy) / length;
    if (along < -kReach || along > length + kReach) return false;
    const double step = length / double(n);
    const auto first = static_cast<long long>(std::max(1.0, std::floor((along - kReach) / step)));
    const auto last = static_cast<long long>(std::min(double(n), std::ceil((along + kReach) / step)));
    for (long long k = first; k <= last; ++k)
        if (near(tx + double(dx) / double(n) * double(k), ty + double(dy) / double(n) * double(k)))
            return true;
    return false;
}
