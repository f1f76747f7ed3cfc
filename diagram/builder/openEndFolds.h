#pragma once
// Folds of the diagram's loop for elements hanging as open ends from a three-terminal element.
#include "netlist/netlist.h"

// A three-terminal element with one or two open ends hanging from its terminals becomes a block
// "!", "$", "^" or "~" together with them. Returns 1 when anything folded.
int foldThreeTerminalOpenEnds(NodeList& nodes, VirtualElementTable& table, int& counter);
// A "!" or "$" block with one more open end on exactly one of its terminals takes it in, in
// place (same id, counter unchanged), becoming "^" or "~". Returns 1 when any block changed.
int extendOpenEndFolds(NodeList& nodes, VirtualElementTable& table, int& counter);
// The open end hanging from the terminal: the other entry of a two-entry node holding it, when
// that entry is not the supply's and its far end leads nowhere; "" when there is none.
std::string openEndAt(const NodeList& nodes, std::string_view terminal);
