#pragma once
// The edits of the table's wires: ending or discarding the wire being drawn, the test that two
// terminals are already joined, and deleting or recolouring the wire under a point.
#include <string>

// Discards the wire being drawn, redraws and locks the wired settings.
void cancelWireInProgress();
// Ends the wire being drawn at a terminal (or, with an empty text, at a free point) whose anchor
// is (x, y); a wire back to its start or doubling an existing one is discarded instead. The
// caller has already set g_drawingWire to 0.
void finishWire(const std::string& endTerminal, int x, int y);
// 1 when some wire runs from a to b or from b to a.
int wireExists(const std::string& a, const std::string& b);
// Deletes the first wire with a point within ±10 pixels, locks and re-solves; 1 when one went.
int deleteWireAtPoint(int x, int y);
// Gives the first wire with a point within ±15 pixels the current colour and redraws; 1 when found.
int recolorWireAtPoint(int x, int y);
