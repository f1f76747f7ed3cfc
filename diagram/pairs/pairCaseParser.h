#pragma once
// Reads one row of the pair-shape case table from its text form:
// | number | marker | condition | members | sides | width | height | renames | deleted |
#include "diagram/pairs/pairCase.h"

#include <optional>
#include <string>
#include <string_view>

// The row, or nothing with the reason in `error`.
std::optional<PairCase> parsePairCase(std::string_view rowText, std::string& error);
