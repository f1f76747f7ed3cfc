#include "diagram/pairs/reduceThreeTerminalPairs.h"

#include "diagram/common/builderHelpers.h"
#include "diagram/pairs/applyPairCase.h"
#include "diagram/pairs/pairCaseTable.h"

int reduceThreeTerminalPairs(NodeList& nodes, VirtualElementTable& table, int& counter) {
    VirtualElement record;
    record.members = {""};
    record.sides = {""};
    record.width = record.height = 0.0;
    TextList names;
    PairSignature signature;
    PairTexts texts;
    // Every fold restarts from the first pair with the three-terminal elements collected anew:
    // the folded pair is gone and a three-terminal result takes part like any other element.
    return foldRepeatedly(nodes, [&] {
        names.clear();
        collectThreeTerminalNames(nodes, names);
        const std::size_t count = names.size();
        for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = 0; j < count; ++j) {
                if (j == i) continue;
                computePairSignature(nodes, names[i], names[j], signature);
                resolvePairTexts(names[i], names[j], signature, texts);
                if (const PairCase* row = firstHoldingPairCase(signature, texts)) {
                    applyPairCase(*row, names[i], names[j], signature, nodes, table, counter, record);
                    return true;
                }
            }
        return false;
    });
}
