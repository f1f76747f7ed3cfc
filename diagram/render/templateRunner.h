#pragma once
// Runs a data template for one virtual element in its cell.
#include "diagram/render/blockDrawer.h"
#include "diagram/render/shapeTemplate.h"
#include "netlist/netlist.h"

#include <string>

struct TemplateCall {
    double x = 0.0; // the cell as handed over, exact
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    double elementW = 1.0; // W and H of the element, in cells
    double elementH = 1.0;
    const TextList* members = nullptr;
    const TextList* sides = nullptr;
    std::string entry; // the entry mark
    int stubDown = 0;
    std::string side;
    const VirtualElementTable* table = nullptr;
};

// The scope a template's expressions are evaluated in: the cell, the scales and the members'
// sizes (a member the list does not hold counts as 1 x 1).
ExprScope templateScope(const TemplateCall& call, int memberCount);

void runShapeTemplate(const ShapeTemplate& t, const TemplateCall& call, BlockDrawer& drawer);
