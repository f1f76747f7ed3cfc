/*
 * Keeps drawing-board junctions consistent. It counts a junction's entries, recomputes dots,
 * deletes junctions left with too few entries, strips wire ids that name no wire, and finds the
 * highest wire id in use.
 */
#include "model/junctionRules.h"

#include <algorithm>
#include <set>

int junctionEntryCount(const JunctionRecord& j) {
    return static_cast<int>(j.wiresStarting.size() + j.wiresEnding.size() + j.terminals.size());
}

void settleJunctions(OneBased<JunctionRecord>& junctions) {
    auto& items = junctions.items();
    for (JunctionRecord& j : items)
        j.dot = junctionEntryCount(j) >= 3 ? 1 : 0;
    // Dots are set before the erase. Two entries keep dot 0, three or more get dot 1, and zero or
    // one entry removes the junction.
    std::erase_if(items, [](const JunctionRecord& j) { return junctionEntryCount(j) < 2; });
}

void dropRefsToMissingWires(OneBased<JunctionRecord>& junctions, const OneBased<WireRecord>& wires) {
    std::set<int> ids;
    for (const WireRecord& w : wires)
        ids.insert(w.id);
    const auto missing = [&](int id) { return !ids.contains(id); };
    for (JunctionRecord& j : junctions) {
        std::erase_if(j.wiresStarting, missing);
        std::erase_if(j.wiresEnding, missing);
    }
    // Settling afterwards matters: a junction that held one wire and one terminal drops to one
    // entry and disappears.
    settleJunctions(junctions);
}

int highestWireId(const OneBased<WireRecord>& wires, const OneBased<JunctionRecord>& junctions) {
    int highest = 0;
    for (const WireRecord& w : wires)
        highest = std::max(highest, w.id);
    // Junction lists count too, so an id named only there is not handed out again.
    for (const JunctionRecord& j : junctions) {
        for (int id : j.wiresStarting)
            highest = std::max(highest, id);
        for (int id : j.wiresEnding)
            highest = std::max(highest, id);
    }
    return highest;
}
