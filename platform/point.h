#pragma once
// A point in pixels: what the canvas draws through, and what the records store their places in.

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};
