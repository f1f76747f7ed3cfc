#pragma once
// Finding terminals and wires at grid points, and connecting a board component to the wires and
// terminals that meet its terminal points. Nothing here draws; callers redraw.
#include "board/model/boardGrid.h"
#include "model/point.h"
#include "model/records.h"

#include <array>
#include <string>
#include <vector>

struct TerminalNames {
    std::array<std::string, 4> bySide; // left, right, top, bottom; "" where there is no terminal
    const std::string& at(Side side) const { return bySide[static_cast<std::size_t>(side)]; }
};

// The terminal texts component g_boardComponents[index] carries at L, R, T and B by its code.
TerminalNames terminalNames(int index);
// The terminal text of the first component with a terminal on the point; "" when none.
std::string terminalAtGridPoint(GridPoint point);

struct WireAtPoint {
    int wire = 0;     // 1-based index in g_boardWires, 0 none
    int position = 0; // 1-based point number; for a point inside a segment, the segment's end
    int isVertex = 0; // 1 when the point is that point of the wire itself
};
// The first wire through the point: one of its points, or strictly inside one of its horizontal
// or vertical segments.
WireAtPoint wireAtPoint(GridPoint point);

// first = points 1..k, second = points k..n (point k is in both).
void splitWirePoints(const std::vector<Point>& points, int k, std::vector<Point>& first,
                     std::vector<Point>& second);
// True when the first two points are p and q in either order.
bool wireJoinsPoints(const std::vector<Point>& points, GridPoint p, GridPoint q);

// The id of a new wire: one above g_boardMaxWireId, which then holds it; once that has reached the
// largest id a document may hold, the lowest id no wire, junction entry or wire in progress uses.
int takeBoardWireId();

// Connects at point P of g_boardWires[wire] (position and isVertex as wireAtPoint gave them): a
// wire starting there, a wire ending there and a terminal text, any of them 0 or empty. At the
// wire's first or last point it joins the junction there; elsewhere the wire is split at P, the
// far part taking a new id.
void joinAtWirePoint(int startingId, int endingId, const std::string& text, int wire, GridPoint point,
                     int position, int isVertex);

// The three-terminal parts carry 左∧, 右∧ and 右∨; the others ∧ and ∨.
bool isBoardThreeTerminal(const ComponentRecord& c);
// Removes the component's terminal texts from every junction; wires are not touched.
void disconnectComponent(int index);
// Splits the wires through its terminal points, removes the wire pieces its box now covers and
// joins its terminals to the touching terminals of its neighbours.
void autoConnectComponent(int index);
