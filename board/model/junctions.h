#pragma once
// Keeping the board's junctions: the only record of what is connected on the drawing board.
// A point has at most one junction; an entry is never held twice.
#include "model/point.h"

#include <string_view>

// Adds to the junction at the point, making it when there is none: the wire ids (those above 0)
// as wires that start or end there, the terminal texts (those not empty). Recomputes its dot.
void addToJunctionAtPoint(GridPoint point, int startId1, int startId2, int endId1, int endId2,
                          std::string_view text1 = {}, std::string_view text2 = {});
inline void addToJunctionAtPoint(GridPoint point, int startId, int endId, std::string_view text = {}) {
    addToJunctionAtPoint(point, startId, 0, endId, 0, text);
}

// In every junction, replaces (or drops, when the replacement is 0 or empty) each starting entry
// equal to startId, each ending entry equal to endId and each terminal text equal to text; ids of
// 0 and an empty text replace nothing. Then every dot is recomputed and every junction left with
// fewer than two entries is deleted, whether it changed or not.
void removeJunctionRefs(int startId, int startReplacement, int endId, int endReplacement,
                        std::string_view text = {}, std::string_view textReplacement = {});

// Drops a wire from every junction, as a wire starting and as one ending there.
inline void removeWireFromJunctions(int wireId) {
    removeJunctionRefs(wireId, 0, wireId, 0);
}

// The 1-based index of the junction at the point, 0 when there is none.
int junctionAtPoint(GridPoint point);
