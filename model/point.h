#pragma once
#include "platform/point.h"

// A drawing-board grid point: column and row.
struct GridPoint {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};
