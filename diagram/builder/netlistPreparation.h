#pragma once
// Turns the copy of the experiment or the drawing into the diagram's node list: nodes from the
// board's junctions, the three-terminal marks, binding posts left out, only what the supply reaches.
#include "netlist/netlist.h"

#include <vector>

// One node per group of junctions joined by a wire (at the place of the group's first junction),
// holding the terminal texts of the whole group. The junction list is the caller's copy; it is merged.
void mergeDrawingJunctions(const std::vector<WireRecord>& wires, std::vector<JunctionRecord>& junctions,
                           NodeList& nodes);
// 1 when the list holds the value.
int intListContains(const std::vector<int>& list, int value);
// The halves of a rheostat or double-throw switch become one element with ends ○ and ● and the
// common point ◎: 左∧ -> ○, 左∨ -> ◎, 右∧ -> ◎, 右∨ -> ●.
void renameToThreeTerminalMarks(Node& node);
// Joins the nodes at the terminals of each binding post, then deletes every entry naming a post;
// a node left empty goes.
void removeBindingPosts(NodeList& nodes);
// Keeps the nodes reached from the element "电源1", in the order they were reached.
void keepPowerConnectedPart(NodeList& nodes);
// 3 for a three-terminal text; else 2 when the far end stands in a node with other entries,
// 1 when it stands alone or nowhere (a dead end).
int classifyTerminal(const NodeList& nodes, std::string_view terminal);
