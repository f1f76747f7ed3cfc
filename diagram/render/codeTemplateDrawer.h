#pragma once
// Drawing helper of the templates written as code (those that loop over their members): takes
// real coordinates, applies the mirror about the cell's vertical centre line when asked, hands
// members their exact cells and truncates lines and dots at the canvas, as the data templates do.
#include "diagram/render/templateRunner.h"

class CodeTemplateDrawer {
  public:
    CodeTemplateDrawer(const TemplateCall& call, BlockDrawer& drawer, bool mirror = false)
        : call_(call), drawer_(drawer), mirror_(mirror) {}

    // A two-terminal member: entered at its listed text, or at its other end when far (the
    // mirror swaps the two).
    void placeTwo(const std::string& member, bool far, double x, double y, double w, double h);
    // A three-terminal member with a side (flipped by the mirror) and an optional stubDown.
    void placeThree(const std::string& member, const std::string& side, int stubDown, double x, double y,
                    double w, double h);
    void h(double x1, double x2, double y);
    void v(double x, double y1, double y2);
    void dot(double x, double y);

  private:
    double mx(double v) const { return mirror_ ? 2.0 * call_.x + call_.w - v : v; }
    const TemplateCall& call_;
    BlockDrawer& drawer_;
    bool mirror_;
};

std::string flipSide(const std::string& side);
