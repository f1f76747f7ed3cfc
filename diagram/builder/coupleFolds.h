#pragma once
// Three-terminal elements side by side (common points together, ends joined straight or crossed)
// fold into a group "≡"; a group with lone terminals then becomes "\", "/", "∴" or "∵".
#include "netlist/netlist.h"

// Returns 1 when at least one group was made.
int foldThreeTerminalCouples(NodeList& nodes, VirtualElementTable& table, int& counter);
