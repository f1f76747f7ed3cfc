#pragma once
// Two folds of the diagram's loop for shapes the series and parallel folds leave alone.
#include "netlist/netlist.h"

// Every element (but "拟电源1") whose two ends share a node becomes a block "@" hanging from that
// node by its ∧ alone. Returns 1 when any element was wrapped.
int wrapShortedElement(NodeList& nodes, VirtualElementTable& table, int& counter);
// Two or more dead-end branches on one node of more than two entries become one block "&" that
// keeps a single terminal there. Returns 1 when any block was made.
int foldDanglingElements(NodeList& nodes, VirtualElementTable& table, int& counter);
