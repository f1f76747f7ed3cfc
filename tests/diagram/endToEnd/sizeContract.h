#pragma once
// The contract between the folds and the drawing templates: a block's width and height are what
// its template needs for its members' sizes, or its lines miss its members.
#include "netlist/netlist.h"

#include <string>
#include <vector>

// One text per block of the table whose size differs from its template's natural size.
std::vector<std::string> sizeContractBreaks(const VirtualElementTable& table);
