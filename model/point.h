#pragma once

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A drawing-board grid point: column and row.
struct GridPoint {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};
