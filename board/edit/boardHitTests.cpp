/*
 * Finds board objects under a canvas point by scanning the 1-based collections in order, turning
 * stored positions into canvas pixels by adding the grid origin.
 */
#include "board/edit/boardHitTests.h"

#include "area/geometry/arrowHitTest.h"
#include "board/model/boardState.h"
#include "model/globals.h"

int componentAtPoint(int x, int y, int skip) {
    for (int i = 1; i <= g_boardComponents.count(); ++i) {
        if (i == skip) continue;
        const ComponentRecord& c = g_boardComponents.at(i);
        const int left = g_boardOriginX + c.x * g_boardCellWidth;
        const int top = g_boardOriginY + c.y * g_boardCellHeight;
        // For example, a box whose left is at 100 accepts x from 102 to 157 inclusive.
        if (x >= left + 2 && x <= left + 57 && y >= top + 2 && y <= top + 57) return i;
    }
    return 0;
}

bool snapToGridPoint(int x, int y, GridPoint& point) {
    int col = -1, row = -1;
    // The loop stops at the first column in reach, so when two grid lines lie within 15 pixels the
    // lower column wins.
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
    for (int i = 1; i <= g_boardArrows.count(); ++i) {
        const ArrowRecord& a = g_boardArrows.at(i);
        // The tail is stored from the origin and the extent as dx, dy; the tail gains the origin
        // before the test.
        if (arrowPassesNear(g_boardOriginX + a.tailX, g_boardOriginY + a.tailY, a.dx, a.dy, x, y)) return i;
    }
    return 0;
}

int boardAnnotationAtPoint(int x, int y) {
    for (int i = g_boardAnnotations.count(); i >= 1; --i) {
        const AnnotationRecord& a = g_boardAnnotations.at(i);
        // With a zero width or height the box can never hold a point.
        const int left = g_boardOriginX + a.x, top = g_boardOriginY + a.y;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return i;
    }
    return 0;
}
