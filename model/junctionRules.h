#pragma once
// The rules every drawing-board junction keeps: a dot where three or more things meet, and no
// junction holding fewer than two things.
#include "model/collection.h"
#include "model/records.h"

// Wires starting and ending there plus the terminals lying there.
int junctionEntryCount(const JunctionRecord& j);
// Recomputes every dot and deletes every junction left with fewer than two entries.
void settleJunctions(OneBased<JunctionRecord>& junctions);

// Drops the wire ids that name none of the wires, then settles the junctions as above. (A drawing
// saved while a wire was being drawn names that wire in the junction where it started.)
void dropRefsToMissingWires(OneBased<JunctionRecord>& junctions, const OneBased<WireRecord>& wires);
// The largest wire id among the wires and the junctions' lists: new ids start above it.
int highestWireId(const OneBased<WireRecord>& wires, const OneBased<JunctionRecord>& junctions);
