#pragma once
// Reading a pair-shape row against a pair: the texts it names, its condition and its sizes.
#include "diagram/pairs/pairCase.h"
#include "diagram/pairs/pairSignature.h"

// Every text a row can name, by slot, for one ordered pair.
struct PairTexts {
    std::array<std::string, pairSlot::kCount> text;
};

void resolvePairTexts(std::string_view a, std::string_view b, const PairSignature& signature,
                      PairTexts& texts);

bool conjunctionHolds(const PairConjunction& atoms, const PairSignature& signature, const PairTexts& texts);

// The index of the row's first alternative that holds, or -1.
int holdingAlternative(const PairCase& row, const PairSignature& signature, const PairTexts& texts);

// The value of a width or height expression; a slot's element is measured through the table.
double evaluatePairSize(const PairSizeCode& code, const PairTexts& texts, const VirtualElementTable& table);
