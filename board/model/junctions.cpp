/*
 * Keeps g_boardJunctions, the board's list of junctions. addToJunctionAtPoint looks up the
 * junction at a point with junctionAtPoint, appending an empty one when there is none, and merges
 * wire ids and terminal texts into it through appendOnce. removeJunctionRefs rewrites or erases
 * matching entries in every junction through replaceOrDrop, then hands the whole list to
 * settleJunctions.
 */
#include "board/model/junctions.h"

#include "model/globals.h"
#include "model/junctionRules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Appends only when no equal element is already present, building the element as T(value), so a
// string_view text is stored as a std::string.
template <class T, class V> void appendOnce(std::vector<T>& list, const V& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(T(value));
}

// Walks the whole list, so every element equal to old is handled, not just the first; keep chooses
// between overwriting in place and erasing.
template <class T, class V>
void replaceOrDrop(std::vector<T>& list, const V& old, const V& replacement, bool keep) {
    for (auto it = list.begin(); it != list.end();) {
        if (*it == old) {
            if (keep) {
                *it = T(replacement);
            } else {
                // erase returns the element after the one removed, so the loop continues without
                // the ++it that would skip it.
                it = list.erase(it);
                continue;
            }
        }
        ++it;
    }
}

} // namespace

// Linear scan over 1-based indices: the first junction at the point wins, and 0 means none.
int junctionAtPoint(GridPoint point) {
    for (int i = 1; i <= g_boardJunctions.count(); ++i)
        if (g_boardJunctions.at(i).point == point) return i;
    return 0;
}

void addToJunctionAtPoint(GridPoint point, int startId1, int startId2, int endId1, int endId2,
                          std::string_view text1, std::string_view text2) {
    int index = junctionAtPoint(point);
    // With no junction here yet, an empty one is appended at the point and the index append
    // returns is used.
    if (index == 0) {
        JunctionRecord fresh;
        fresh.point = point;
        index = g_boardJunctions.append(std::move(fresh));
    }
    JunctionRecord& j = g_boardJunctions.at(index);
    for (int id : {startId1, startId2})
        if (id > 0) appendOnce(j.wiresStarting, id);
    for (int id : {endId1, endId2})
        if (id > 0) appendOnce(j.wiresEnding, id);
    for (std::string_view text : {text1, text2})
        if (!text.empty()) appendOnce(j.terminals, text);
    // The dot is set from junctionEntryCount: for example, one wire starting, one ending and one
    // terminal count 3, which gives dot 1, while two entries give 0.
    j.dot = junctionEntryCount(j) >= 3 ? 1 : 0;
}

void removeJunctionRefs(int startId, int startReplacement, int endId, int endReplacement,
                        std::string_view text, std::string_view textReplacement) {
    for (JunctionRecord& j : g_boardJunctions) {
        // An id of 0 skips its list entirely; a replacement of 0 or less makes matches be erased
        // rather than overwritten.
        if (startId > 0) replaceOrDrop(j.wiresStarting, startId, startReplacement, startReplacement > 0);
        if (endId > 0) replaceOrDrop(j.wiresEnding, endId, endReplacement, endReplacement > 0);
        // The texts are turned into std::string so they compare against the stored terminal
        // entries.
        if (!text.empty())
            replaceOrDrop(j.terminals, std::string(text), std::string(textReplacement),
                          !textReplacement.empty());
    }
    // Runs even when no entry matched, so every junction is settled on each call.
    settleJunctions(g_boardJunctions);
}
