#include "model/junctionRules.h"

#include <algorithm>

int junctionEntryCount(const JunctionRecord& j) {
    return static_cast<int>(j.wiresStarting.size() + j.wiresEnding.size() + j.terminals.size());
}

void settleJunctions(OneBased<JunctionRecord>& junctions) {
    auto& items = junctions.items();
    for (JunctionRecord& j : items)
        j.dot = junctionEntryCount(j) >= 3 ? 1 : 0;
    std::erase_if(items, [](const JunctionRecord& j) { return junctionEntryCount(j) < 2; });
}
