/*
 * Builds the component box table once, on first use, from boardBoxEntries. Counter slot, initial
 * symbol code and id base are filled only for entries that place a kind. The lookups convert
 * between 1-based entry numbers, tools and kinds.
 */
#include "board/model/boxEntries.h"

#include "model/kinds.h"

#include <array>
#include <cassert>

namespace {

using Entries = std::array<BoardBoxEntry, kBoardBoxEntryCount>;

const Entries& entries() {
    static const Entries table = [] {
        Entries t;
        // The assert checks the list against the fixed count; it is compiled out when NDEBUG is
        // defined.
        assert(boardBoxEntries().size() == t.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i].tool = boardBoxEntries()[i];
            if (!t[i].tool.is(ToolType::Place)) continue;
            const Kind kind = t[i].tool.kind;
            t[i].counterSlot = kindCounterSlot(kind);
            t[i].initialCode = kindRow(kind).boardSymbol;
            t[i].idBase = boardIdBase(kind);
        }
        return t;
    }();
    return table;
}

} // namespace

const BoardBoxEntry* boardBoxEntry(int entry) {
    // Entry numbers are 1-based; 0 and anything past 15 return null.
    if (entry < 1 || entry > kBoardBoxEntryCount) return nullptr;
    return &entries()[static_cast<std::size_t>(entry - 1)];
}

int boardBoxEntryOfTool(Tool tool) {
    const Entries& t = entries();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].tool.type == tool.type && (tool.type != ToolType::Place || t[i].tool.kind == tool.kind))
            return static_cast<int>(i) + 1;
    // 0 means no entry, and boardBoxEntry(0) returns null, so boardEntryOfKind gives null for a
    // kind the box lacks.
    return 0;
}

const BoardBoxEntry* boardEntryOfKind(Kind kind) {
    return boardBoxEntry(boardBoxEntryOfTool(Tool::place(kind)));
}
