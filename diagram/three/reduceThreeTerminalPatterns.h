#pragma once
#include "netlist/netlist.h"

// Folds one tabled pattern around a three-terminal element into a two-terminal block.
// Returns 1 when it folded at least once, else 0 with nothing changed.
int reduceThreeTerminalPatterns(NodeList& nodes, VirtualElementTable& table, int& counter);
