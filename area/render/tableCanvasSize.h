#pragma once
// How large the scrolling table is made for its contents. The table never moves under the
// pointer because its own size changed: while a button is held on it, it only grows; afterwards it
// keeps the room the view stands on, and gives it back as the view moves away. Only opening,
// 开始 and deleting fit it to the contents again, even if the view must move.
#include "model/point.h"

// Room kept beyond the table's farthest contents.
inline constexpr int kTableScrollMargin = 20;

enum class TableFit {
    Contents, // the contents plus the margin, at least the view's size
    KeepView, // as Contents, but never less than reaches the view's bottom-right
    GrowOnly, // as KeepView, but never less than the table's current size
};

// The table's size for contents reaching to `extent`, with the view's top-left `viewOrigin` and
// size `viewSize` on a table now `current` large; never past the largest table a document holds.
Point tableCanvasSize(TableFit fit, Point extent, Point viewOrigin, Point viewSize, Point current);
