#pragma once
// The cell of a real part: its two leads on the centre line, the stub of a three-terminal part
// of class 0, its symbol and label, and the numbered marks of the floating parts hanging on it.
#include "model/collection.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "netlist/netlist.h"

#include <string>

struct RealCell {
    double x = 0.0; // exact, as handed over
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    int mode = 0; // 0 grey ticks, 1 black dots at the cell's edges
    int stubDown = 0;
    std::string side;
    bool stub = false; // the part's third terminal is drawn as a stub
};

// Rounds down, counting a value a rounding error short of a whole number as that number (as
// toPixel does, so a part's centre and a line aimed at it agree).
int cellCentre(double v);

// Draws the cell of the part entered at `terminal`; marks node i of floatingNodes with its
// number at the first terminal of the part that stands in it, and empties that node.
void drawRealElementCell(Canvas& canvas, const std::string& terminal, const RealCell& cell,
                         NodeList& floatingNodes, const OneBased<ComponentRecord>& parts);
