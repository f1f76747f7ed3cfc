#pragma once
// The last-resort fold: a three-terminal element together with the two-terminal elements lying
// directly across two of its terminals becomes a three-terminal block.
#include "netlist/netlist.h"

// Returns 1 when at least one block ("┿", "┾", "╆", "╀", "╁", "╉" or "╂") was made.
int foldElementAcrossThreeTerminal(NodeList& nodes, VirtualElementTable& table, int& counter);
