#pragma once
// What a drawing template draws through: members placed into sub-cells (drawn by recursion),
// lines and junction dots. drawDiagramBlock implements it on a canvas; tests record it.
#include <string>

class BlockDrawer {
  public:
    virtual ~BlockDrawer() = default;
    // stubDown < 0 and an absent side mean "not passed" (they read as 0 and the empty text).
    // The sub-cell is handed over exact: its pixels are taken where it is drawn, so a member's
    // leads and stub meet the lines the template draws to them at any depth.
    virtual void place(const std::string& terminal, double x, double y, double w, double h, int stubDown,
                       const std::string* side) = 0;
    virtual void hLine(int x1, int x2, int y) = 0;
    virtual void vLine(int x, int y1, int y2) = 0;
    virtual void dot(int x, int y) = 0;
};

// Coordinates are computed in reals and truncated toward zero where they reach the canvas; a
// value a rounding error short of a whole pixel counts as that pixel, so two sums of one point
// give one pixel. Values that are not finite or absurdly large (a broken size) are clamped
// rather than converted.
int toPixel(double v);
