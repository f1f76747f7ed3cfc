#pragma once
// The rules every drawing-board junction keeps: a dot where three or more things meet, and no
// junction holding fewer than two things.
#include "model/collection.h"
#include "model/records.h"

// Wires starting and ending there plus the terminals lying there.
int junctionEntryCount(const JunctionRecord& j);
// Recomputes every dot and deletes every junction left with fewer than two entries.
void settleJunctions(OneBased<JunctionRecord>& junctions);
