#pragma once
// The wires that follow a dragged component, test-bench clip or probe: gathered into the three
// AttachedWire lists when the part is grabbed, then stretched or moved from their saved points.
#include "model/records.h"

#include <string>
#include <vector>

using AttachedWires = std::vector<AttachedWire>;

// The wires on any terminal of the component (probe leads skipped): from-list when they start
// on it and end on another part, to-list when they end on it and start on another part, loose
// list when both ends are on it or the other end is free.
void collectComponentWires(const std::string& componentId, AttachedWires& fromList, AttachedWires& toList,
                           AttachedWires& looseList);
// The same for the wires whose start or end is one terminal.
void collectWiresAtTerminal(const std::string& terminal, AttachedWires& fromList, AttachedWires& toList,
                            AttachedWires& looseList);

// Rewrites the wires of the three global lists from their saved points: loose wires moved whole
// by (dx, dy), the others stretched so the end on the dragged part moves by (dx, dy).
void offsetAttachedWires(int dx, int dy);

// A clip dragged by dx from where it was grabbed: the first call after the grab (while
// g_probeLeadsDirty is 1) notes the probe tips resting on the terminal and clears the flag; then
// those tips and the wires of the three lists move by dx from where they were.
void updateProbeLeads(const std::string& terminal, int dx);
// A clip moved by dx at once (its length set in the dialog): the wires on the terminal and the
// probe tips resting on it follow, as a drag would carry them; no gesture state is touched.
void carryWiresAtTerminal(const std::string& terminal, int dx);
