#include "area/geometry/arrowHitTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The test as the press always made it: the ends, then every place along the shaft in turn.
bool walkedAlongTheShaft(int tailX, int tailY, int dx, int dy, int x, int y) {
    auto near = [&](double sx, double sy) {
        const double ex = x - std::trunc(sx), ey = y - std::trunc(sy);
        return ex * ex + ey * ey <= 100;
    };
    const double tx = tailX, ty = tailY;
    if (near(tx, ty) || near(tx + dx, ty + dy)) return true;
    const auto length = static_cast<long long>(std::sqrt(double(dx) * dx + double(dy) * dy));
    const long long n = std::max(0LL, length / 7 - 1);
    for (long long k = 1; k <= n; ++k)
        if (near(tx + double(dx) / double(n) * double(k), ty + double(dy) / double(n) * double(k)))
            return true;
    return false;
}

} // namespace

TEST(ArrowHitTest, FindsWhatTheWalkAlongTheShaftFound) {
    std::mt19937 rng(42);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    int hits = 0;
    for (int round = 0; round < 200'000; ++round) {
        const int reach = round % 100 == 0 ? 200'000 : 400; // now and then an arrow across the limits
        const int tailX = between(-500, 500), tailY = between(-500, 500);
        const int dx = between(-reach, reach), dy = round % 7 == 0 ? 0 : between(-reach, reach);
        // A point near the shaft: somewhere along it, pushed off by up to 14 pixels.
        const double t = between(-50, 1050) / 1000.0;
        const int x = static_cast<int>(tailX + dx * t) + between(-14, 14);
        const int y = static_cast<int>(tailY + dy * t) + between(-14, 14);
        const bool expected = walkedAlongTheShaft(tailX, tailY, dx, dy, x, y);
        hits += expected;
        ASSERT_EQ(arrowPassesNear(tailX, tailY, dx, dy, x, y), expected)
            << "arrow " << tailX << "," << tailY << " +" << dx << "," << dy << " point " << x << "," << y;
    }
    EXPECT_GT(hits, 50'000);
    EXPECT_LT(hits, 150'000);
}
