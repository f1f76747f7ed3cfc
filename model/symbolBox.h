#pragma once
// A drawing-board symbol's 2 x 2-cell box on the grid and the four middle points of its sides,
// which may carry terminals. Documents store a symbol by its box's top-left grid point.
#include "model/point.h"

enum class Side { Left, Right, Top, Bottom };
inline constexpr Side kSides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

// A symbol's box with its top-left grid point at (col, row).
struct SymbolBox {
    int col = 0;
    int row = 0;
    GridPoint centre() const { return {col + 1, row + 1}; }
    GridPoint left() const { return {col, row + 1}; }
    GridPoint right() const { return {col + 2, row + 1}; }
    GridPoint top() const { return {col + 1, row}; }
    GridPoint bottom() const { return {col + 1, row + 2}; }
    GridPoint at(Side side) const {
        switch (side) {
        case Side::Left:
            return left();
        case Side::Right:
            return right();
        case Side::Top:
            return top();
        case Side::Bottom:
            return bottom();
        }
        return centre();
    }
};
