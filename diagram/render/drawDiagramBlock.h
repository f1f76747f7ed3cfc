#pragma once
// Draws one block of the simplified diagram, recursively, into a cell of the canvas.
#include "model/collection.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "netlist/netlist.h"

#include <string>

// terminal: the block entered at this terminal's end; floatingNodes: nodes whose 1-based
// position is drawn in grey at the terminals that stand in them; parts: the build's copy of
// the component records. mode only moves the grey marks of a real part.
void drawDiagramBlock(Canvas& canvas, const std::string& terminal, const NodeList& floatingNodes,
                      const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int left,
                      int top, double width, double height, int mode = 0, int stubFlag = 0,
                      const std::string& side = std::string());

// The same with the diagram's one list of floating nodes: a part that draws the mark of node i
// empties it, so each number is drawn once across all the calls of one diagram. A caller that
// passes its list as a non-const lvalue gets this form.
void drawDiagramBlock(Canvas& canvas, const std::string& terminal, NodeList& floatingNodes,
                      const OneBased<ComponentRecord>& parts, const VirtualElementTable& table, int left,
                      int top, double width, double height, int mode = 0, int stubFlag = 0,
                      const std::string& side = std::string());
