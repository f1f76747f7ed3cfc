#pragma once
// The virtual power supply "拟电源1": the supply together with a plain switch wired directly to
// either of its terminals, the first block of every diagram.
#include "netlist/netlist.h"

// Appends "拟电源1" (kind "*", members [outer end of the ∧-side switch, "电源1∧", inner end of the
// ∨-side switch], width 1 + switches) under the next number and rewrites the supply's terminals.
void buildVirtualPowerSource(NodeList& nodes, VirtualElementTable& table, int& counter);
