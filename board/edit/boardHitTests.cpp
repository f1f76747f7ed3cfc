#include "board/edit/boardHitTests.h"

#include "board/model/boardState.h"
#include "model/globals.h"

#include <cmath>

int componentAtPoint(int x, int y, int skip) {
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        if (i == skip) continue;
        const ComponentRecord& c = g_boardComponents.at(i);
        const int left = g_boardOriginX + c.x * g_boardCellWidth;
        const int top = g_boardOriginY + c.y * g_boardCellHeight;
        if (x >= left + 2 && x <= left + 57 && y >= top + 2 && y <= top + 57) return i;
    }
    return 0;
}

bool snapToGridPoint(int x, int y, GridPoint& point) {
    int col = -1, row = -1;
    for (int c = 0; c <= g_boardGridCols && col < 0; ++c) {
        const int gx = g_boardOriginX + c * g_boardCellWidth;
        if (gx - 15 <= x && x <= gx + 15) col = c;
    }
    for (int r = 0; r <= g_boardGridRows && row < 0; ++r) {
        const int gy = g_boardOriginY + r * g_boardCellHeight;
        if (gy - 15 <= y && y < gy + 15) row = r;
    }
    if (col < 0 || row < 0) return false;
    point = {col, row};
    return true;
}

int componentIndexById(const OneBased<ComponentRecord>& components, std::string_view id) {
    for (int i = 1; i <= components.count(); ++i)
        if (components.at(i).id == id) return i;
    return 0;
}

int boardArrowAtPoint(int x, int y) {
    auto near = [&](double sx, double sy) {
        const auto ex = static_cast<long long>(std::trunc(x - std::trunc(sx)));
        const auto ey = static_cast<long long>(std::trunc(y - std::trunc(sy)));
        return ex * ex + ey * ey <= 100;
    };
    for (int i = 1; i <= g_boardArrows.count(); ++i) {
        const ArrowRecord& a = g_boardArrows.at(i);
        const double tx = g_boardOriginX + a.tailX, ty = g_boardOriginY + a.tailY;
        if (near(tx, ty) || near(tx + a.dx, ty + a.dy)) return i;
        const auto length = static_cast<long long>(std::sqrt(double(a.dx) * a.dx + double(a.dy) * a.dy));
        const long long n = std::max(0LL, length / 7 - 1);
        for (long long k = 1; k <= n; ++k)
            if (near(tx + double(a.dx) / double(n) * double(k), ty + double(a.dy) / double(n) * double(k)))
                return i;
    }
    return 0;
}

int boardAnnotationAtPoint(int x, int y) {
    for (int i = g_boardAnnotations.count(); i >= 1; --i) {
        const AnnotationRecord& a = g_boardAnnotations.at(i);
        const int left = g_boardOriginX + a.x, top = g_boardOriginY + a.y;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return i;
    }
    return 0;
}
