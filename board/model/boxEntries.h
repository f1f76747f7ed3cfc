#pragma once
// The board's component box: 13 kinds and then the annotation and arrow tools, each kind with the
// slot of g_boardKindCounters that numbers its parts, its initial symbol code and its id base.
// The order and the kinds' values come from the model's kind table; this is the board's view.
#include "model/kind.h"
#include "model/tool.h"

#include <string>

inline constexpr int kBoardBoxEntryCount = 15;

struct BoardBoxEntry {
    Tool tool;
    int counterSlot = -1; // 0-based; -1 for the two tools
    int initialCode = 0;  // 0 for the two tools
    std::string idBase;   // "" for the two tools
};

// Entry 1..15 of the box; nothing outside.
const BoardBoxEntry* boardBoxEntry(int entry);
// The entry that places a kind; nothing for the kinds the board does not hold.
const BoardBoxEntry* boardEntryOfKind(Kind kind);
// The 1-based box entry of a tool, 0 when it is no box entry (select, wire, delete, brush).
int boardBoxEntryOfTool(Tool tool);

// The power supply's slot also tells whether the board holds one.
inline constexpr int kBoardPowerCounterSlot = 0;
