#pragma once
#include "netlist/netlist.h"

// Folds tabled shapes made of two three-terminal elements. Returns 1 when anything folded.
int reduceThreeTerminalPairs(NodeList& nodes, VirtualElementTable& table, int& counter);
