#pragma once
// How each rheostat and double-throw switch of the diagram is wired, and the two-terminal form
// of those that are not wired as true three-terminal parts.
#include "diagram/common/threeTerminalClass.h"
#include "netlist/netlist.h"

// Appends one class record per three-terminal element of the node list, in order of first
// appearance, and rewrites every element of class 1 to 6 into X∧ / X∨ (or X∧ alone). A terminal
// alone in its node counts as unconnected; a node its rewriting empties is dropped.
void classifyThreeTerminalElements(NodeList& nodes, std::vector<ThreeTerminalClass>& info);
// X○ <-> X● at the end of the text; any other text unchanged.
std::string swapOuterTerminalMark(std::string_view text);
// swapOuterTerminalMark on every entry.
void mirrorThreeTerminalList(TextList& list);
