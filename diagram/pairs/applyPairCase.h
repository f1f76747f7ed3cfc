#pragma once
// Folds the shape of one pair-shape row into a new virtual element.
#include "diagram/pairs/pairCase.h"
#include "diagram/pairs/pairSignature.h"

// Numbers the new element after the last record (the counter follows), fills `record` (id, width, height,
// members, sides, marker; sizes read before the append), appends a copy of it to the table and rewrites every
// node: the row's renamed texts become the new element's terminals, its deleted texts leave. The row's
// condition must hold.
void applyPairCase(const PairCase& row, std::string_view a, std::string_view b,
                   const PairSignature& signature, NodeList& nodes, VirtualElementTable& table, int& counter,
                   VirtualElement& record);
