/*
 * Reads the case table text once into a static vector and returns the first row, in table order,
 * whose condition holds for a pair.
 */
#include "diagram/pairs/pairCaseTable.h"

#include "diagram/pairs/pairCaseParser.h"
#include "diagram/pairs/pairCaseRows.h"

#include <cassert>

namespace {

std::vector<PairCase> readTable() {
    std::vector<PairCase> rows;
    rows.reserve(kPairCaseRowCount);
    for (int k = 0; k < kPairCaseRowCount; ++k) {
        std::string error;
        auto row = parsePairCase(kPairCaseRows[k], error);
        // A row that fails to read or is misnumbered empties the whole table, which keeps row k at
        // index k - 1.
        if (!row || row->number != k + 1) {
            assert(!"pair case table does not read");
            return {};
        }
        rows.push_back(std::move(*row));
    }
    return rows;
}

} // namespace

const std::vector<PairCase>& pairCaseTable() {
    static const std::vector<PairCase> table = readTable();
    return table;
}

const PairCase* firstHoldingPairCase(const PairSignature& signature, const PairTexts& texts) {
    for (const auto& row : pairCaseTable())
        if (holdingAlternative(row, signature, texts) >= 0) return &row;
    return nullptr;
}
