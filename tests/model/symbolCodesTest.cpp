/*
 * Checks the symbol-code table behind board symbols, and the board's box entries. marks renders a
 * code's terminal suffix on each side so a whole layout compares as one string. The second test
 * walks every code: stored codes must carry each terminal of their kind once and lead to a plain
 * code of the same kind. The last test ties each box entry to its tool, initial code and a counter
 * slot unique among entries.
 */
#include "model/symbolCodes.h"
#include "board/model/boxEntries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Appends each side's suffix in kSides order followed by a bar, so a code with no terminals gives
// four bars.
std::string marks(int code) {
    std::string s;
    for (Side side : kSides)
        s += std::string(terminalSuffix(code, side)) + "|";
    return s;
}

// The two kinds whose symbols carry three terminals rather than a ∧ and ∨ pair.
bool threeTerminal(Kind k) {
    return k == Kind::Rheostat || k == Kind::DoubleThrow;
}

TEST(SymbolCodes, TerminalMarksOnTheFourSides) {
    // left | right | top | bottom
    EXPECT_EQ(marks(1), "∧|∨|||");
    EXPECT_EQ(marks(38), "||∨|∧|");
    EXPECT_EQ(marks(15), "右∧||左∧|右∨|");
    EXPECT_EQ(marks(29), "左∧|右∨|右∧||");
    EXPECT_EQ(marks(51), "左∧||右∧||"); // no right terminal
    EXPECT_EQ(marks(52), "|右∨|右∧||");
    EXPECT_EQ(marks(58), "|右∧||右∨|"); // no top terminal
    // Each of these codes yields an empty suffix on every side, including zero and a negative
    // code.
    for (int code : {0, 59, 64, 65, -3})
        EXPECT_EQ(marks(code), "||||") << code;
}

TEST(SymbolCodes, EveryStoredCodeCarriesEachTerminalOfItsKindOnce) {
    // Every code up to kSymbolCodeCount has info, but only codes up to kLastStoredSymbolCode have
    // a kind. The rest must have none and are skipped.
    for (int code = 1; code <= kSymbolCodeCount; ++code) {
        SCOPED_TRACE(code);
        const SymbolCodeInfo* info = symbolCodeInfo(code);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(isStoredSymbolCode(code), code <= kLastStoredSymbolCode);
        if (!isStoredSymbolCode(code)) {
            EXPECT_FALSE(info->kind.has_value());
            continue;
        }
        ASSERT_TRUE(info->kind.has_value());
        std::multiset<std::string> found;
        for (Side side : kSides)
            if (info->hasSide(side)) found.insert(std::string(terminalSuffix(code, side)));
        // Codes from 51 on drop one end. A three-terminal kind then shows its 右∧ mark and one of
        // the other two, two marks in all; 51 above, for example, shows 左∧ and 右∧. Such a code is
        // never its own plain code.
        const bool oneEnd = code >= 51;
        if (threeTerminal(*info->kind)) {
            EXPECT_EQ(found.count("右∧"), 1u);
            EXPECT_EQ(found.count("左∧") + found.count("右∨"), oneEnd ? 1u : 2u);
            EXPECT_EQ(found.size(), oneEnd ? 2u : 3u);
        } else {
            EXPECT_EQ(found, (std::multiset<std::string>{"∧", "∨"}));
        }
        // Following plainCode must lead to a code of the same kind.
        EXPECT_EQ(symbolCodeInfo(info->plainCode)->kind, info->kind);
        EXPECT_EQ(info->plainCode == code, !oneEnd);
    }
    EXPECT_EQ(symbolCodeInfo(0), nullptr);
    EXPECT_EQ(symbolCodeInfo(65), nullptr);
}

TEST(BoxEntries, KindsWithTheirSlotsInitialCodesAndTools) {
    std::set<int> slots;
    for (int e = 1; e <= kBoardBoxEntryCount; ++e) {
        SCOPED_TRACE(e);
        const BoardBoxEntry* entry = boardBoxEntry(e);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(boardBoxEntryOfTool(entry->tool), e);
        // Entries 1 to 13 place kinds. The entries after them carry tools of other types,
        // annotation and arrow.
        if (e > 13) {
            EXPECT_FALSE(entry->tool.is(ToolType::Place));
            continue;
        }
        const SymbolCodeInfo* initial = symbolCodeInfo(entry->initialCode);
        ASSERT_NE(initial, nullptr);
        EXPECT_EQ(initial->kind, entry->tool.kind);
        // A placed symbol starts from state 0 of its kind.
        EXPECT_EQ(initial->state, 0);
        EXPECT_EQ(boardEntryOfKind(entry->tool.kind), entry);
        EXPECT_TRUE(slots.insert(entry->counterSlot).second);
        // In the kind table, slots 10 and 14 belong to the multimeter and the binding post, which
        // have no board entry.
        EXPECT_NE(entry->counterSlot, 10);
        EXPECT_NE(entry->counterSlot, 14);
    }
    EXPECT_EQ(boardBoxEntry(14)->tool, Tool::of(ToolType::Annotation));
    EXPECT_EQ(boardBoxEntry(15)->tool, Tool::of(ToolType::Arrow));
    EXPECT_EQ(boardBoxEntry(0), nullptr);
    EXPECT_EQ(boardBoxEntry(16), nullptr);
    EXPECT_EQ(boardEntryOfKind(Kind::Multimeter), nullptr);
    // A tool not offered in the board box maps to entry 0.
    EXPECT_EQ(boardBoxEntryOfTool(Tool::of(ToolType::Wire)), 0);
    // The board entry repeats the kind table's ideal id base and slot for the double-throw switch.
    EXPECT_EQ(boardEntryOfKind(Kind::DoubleThrow)->idBase, "双掷开关");
    EXPECT_EQ(boardEntryOfKind(Kind::DoubleThrow)->counterSlot, 11);
}

} // namespace
