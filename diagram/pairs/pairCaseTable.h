#pragma once
// The pair-shape case table: every row, parsed once, in test order.
#include "diagram/pairs/pairCaseEval.h"

#include <vector>

// The rows in test order (row k at index k - 1). Should the table text ever fail to read, the
// table is empty and nothing folds.
const std::vector<PairCase>& pairCaseTable();

// The first row whose condition holds for the pair, or nullptr.
const PairCase* firstHoldingPairCase(const PairSignature& signature, const PairTexts& texts);
