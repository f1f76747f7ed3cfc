#pragma once
// A board to test on: the design-size canvas's grid, parts and wires put down directly, and a
// check of everything the junctions promise, to run after every operation.
#include "model/kind.h"
#include "model/point.h"

#include <initializer_list>
#include <string>

// Empty board, view and gestures at rest, the grid of a 621 x 502 canvas (18 x 14 cells).
void resetTestBoard();

// Appends a part of the kind with the box's top-left at (col, row), numbered by the board's
// counter, with its initial code or the given one; not connected. Returns its index.
int putPart(Kind kind, int col, int row, int code = 0);
// Appends a wire through the points with the next wire id; not connected. Returns its id.
int putWire(std::initializer_list<GridPoint> points);

// The junctions, one per line in collection order: "c,r[*]: s=1,2 e=3 t=电阻1∧" ('*' for a dot).
std::string describeJunctions();
// The wires, one per line: "id: c,r c,r ...".
std::string describeWires();

// "" when every rule holds, else the broken rules, one per line: junctions with two or more
// entries and a dot exactly where three or more meet, one per point, no entry twice; every wire
// id in a junction naming a stored wire (or the one in progress) that starts or ends there, every
// terminal text naming a terminal of a part lying there; stored wires of two or more points with
// unique ids not above g_boardMaxWireId; the selection within the parts.
std::string boardProblems();
