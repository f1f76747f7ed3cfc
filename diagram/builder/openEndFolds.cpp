/*
 * Folds a three-terminal element together with the open ends hanging from its terminals into one
 * virtual block. A later pass lets such a block take in one more open end. foldOne reads which of
 * X's three terminals carry an open end, takes the matching row of kFirstCases, sizes and appends
 * the block, and rewrites the nodes around it. extendOne matches a block's marker, its side and
 * the terminal that holds the new open end against kExtendCases, then edits the record in place.
 * Each public pass hands its one-step search to foldRepeatedly.
 */
#include "diagram/builder/openEndFolds.h"

#include "diagram/builder/netlistPreparation.h"
#include "diagram/common/builderHelpers.h"

#include <array>

namespace {

using Marks = std::array<std::string_view, 3>;
// This order, ◎ ○ ●, fixes the index meaning of FirstCase::present and of the ends array in
// foldOne.
constexpr Marks kThreeMarks = {kMarkCommon, kMarkOpen, kMarkFilled};

// The block's size from its three-terminal element X (the first member) and the open ends after it.
void sizeOpenEndBlock(VirtualElement& b, const VirtualElementTable& table) {
    // Members hold terminal texts, so each size is looked up through the member's element; member
    // 0 is always X's lead.
    auto w = [&](std::size_t i) { return elementWidth(elementOfTerminal(b.members[i]), table); };
    auto h = [&](std::size_t i) { return elementHeight(elementOfTerminal(b.members[i]), table); };
    const double wx = w(0), hx = h(0);
    if (b.marker == "!") {
        // Example: X of 1×1 with an open end of 1×2 gives width max(1,1) + 1 = 2 and height 1 + 2
        // + 0.25 = 3.25.
        b.width = maxWithTolerance(wx, w(1)) + 1;
        b.height = hx + h(1) + 0.25;
    } else if (b.marker == "$") {
        b.width = wx + w(1) + 0.75;
        b.height = hx + h(1);
    } else if (b.marker == "^") {
        b.width = maxWithTolerance(w(1), wx + w(2)) + 0.5;
        b.height = h(1) + maxWithTolerance(h(2), hx) + 0.125;
    } else { // "~"
        b.width = maxWithTolerance(w(1), w(2)) + wx + 0.25;
        b.height = h(1) + maxWithTolerance(h(2), hx);
    }
}

// First pass: which terminals carry open ends (◎, ○, ●), and what the block is made of.
struct FirstCase {
    std::array<bool, 3> present;
    std::string_view kind, side;
    std::string_view lead;                // X's terminal drawn first; it becomes N∧
    std::array<std::string_view, 2> ends; // terminals whose open ends follow, in order
};
// Only six of the eight presence patterns have a row. X with no open end, or with open ends on all
// three terminals, matches nothing, and foldOne returns false.
constexpr FirstCase kFirstCases[] = {
    {{false, true, false}, "!", "左", kMarkCommon, {kMarkOpen, ""}},
    {{false, false, true}, "!", "右", kMarkCommon, {kMarkFilled, ""}},
    {{true, false, false}, "$", "左", kMarkOpen, {kMarkCommon, ""}},
    {{false, true, true}, "^", "左", kMarkCommon, {kMarkOpen, kMarkFilled}},
    {{true, false, true}, "~", "左", kMarkOpen, {kMarkCommon, kMarkFilled}},
    {{true, true, false}, "~", "右", kMarkFilled, {kMarkCommon, kMarkOpen}},
};

bool foldOne(NodeList& nodes, VirtualElementTable& table, int& counter, const std::string& x) {
    std::array<std::string, 3> ends; // at X◎, X○, X●
    for (std::size_t i = 0; i < 3; ++i)
        ends[i] = openEndAt(nodes, terminalOf(x, kThreeMarks[i]));
    // Maps a mark to its slot in ends; every mark used in kFirstCases is one of kThreeMarks, so
    // the fallback to ends[0] is not reached from there.
    auto endAt = [&](std::string_view mark) -> const std::string& {
        for (std::size_t i = 0; i < 3; ++i)
            if (kThreeMarks[i] == mark) return ends[i];
        return ends[0];
    };
    for (const auto& c : kFirstCases) {
        bool match = true;
        for (std::size_t i = 0; i < 3; ++i)
            match = match && c.present[i] == !ends[i].empty();
        if (!match) continue;
        VirtualElement block;
        block.marker = std::string(c.kind);
        block.sides = {std::string(c.side)};
        block.members = {terminalOf(x, c.lead)};
        // Empty marks only pad the one-end rows, so members hold the lead and then one or two open
        // ends.
        for (auto mark : c.ends)
            if (!mark.empty()) block.members.push_back(endAt(mark));
        sizeOpenEndBlock(block, table);
        const std::string n = appendVirtualElement(table, counter, block);
        // X's lead becomes N∧; a terminal with an open end goes with it; the one left (if any) is N∨.
        std::vector<Rename> renames;
        // Example for row "$": ◎ carries end E. Lead ○ becomes N∧; X◎, E and E's far end are
        // deleted; X●, with no open end, becomes N∨.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string t = terminalOf(x, kThreeMarks[i]);
            if (kThreeMarks[i] == c.lead)
                renames.push_back({t, terminalOf(n, kMarkUp)});
            else if (!ends[i].empty())
                renames.insert(renames.end(), {{t, ""}, {ends[i], ""}, {oppositeTerminal(ends[i]), ""}});
            else
                renames.push_back({t, terminalOf(n, kMarkDown)});
        }
        rewriteNodes(nodes, renames);
        return true;
    }
    return false;
}

// Second pass: a "!" or "$" block taking one more open end on its ∨ or its ∧.
struct ExtendCase {
    std::string_view kind, side;
    bool onUp;
    std::string_view newKind, newSide;
    std::string_view leadFrom, leadTo; // the lead's mark exchanged (empty: kept)
    std::size_t endAt;                 // position of the new open end in the members
};
constexpr ExtendCase kExtendCases[] = {
    {"!", "左", false, "^", "左", "", "", 2},
    {"!", "右", false, "^", "左", "", "", 1},
    {"$", "左", false, "~", "左", "", "", 2},
    {"!", "左", true, "~", "右", kMarkCommon, kMarkFilled, 1},
    {"!", "右", true, "~", "左", kMarkCommon, kMarkOpen, 1},
    {"$", "左", true, "~", "右", kMarkOpen, kMarkFilled, 2},
};

bool extendOne(NodeList& nodes, VirtualElementTable& table, VirtualElement& block) {
    // A "!" or "$" block needs its lead and one open end, plus a side, because kExtendCases match
    // on sides[0].
    if (block.members.size() < 2 || block.sides.empty()) return false;
    const std::string up = terminalOf(block.id, kMarkUp), down = terminalOf(block.id, kMarkDown);
    const std::string onUp = openEndAt(nodes, up), onDown = openEndAt(nodes, down);
    // Exactly one of N∧ and N∨ must carry an open end; with both or neither, no case applies.
    if (onUp.empty() == onDown.empty()) return false;
    const bool upEnd = !onUp.empty();
    const std::string& f = upEnd ? onUp : onDown;
    for (const auto& c : kExtendCases) {
        if (c.kind != block.marker || c.side != block.sides[0] || c.onUp != upEnd) continue;
        std::string lead = block.members[0];
        // When the new end hangs on N∧, the lead's mark is exchanged (leadFrom to leadTo) before
        // the members are rebuilt.
        if (!c.leadFrom.empty()) replaceEvery(lead, c.leadFrom, c.leadTo);
        const std::string e = block.members[1];
        // Example: members [L, E] with new end F become [L, F, E] when endAt is 1, and [L, E, F]
        // when it is 2.
        block.members = {lead, c.endAt == 1 ? f : e, c.endAt == 1 ? e : f};
        block.marker = std::string(c.newKind);
        block.sides = {std::string(c.newSide)};
        sizeOpenEndBlock(block, table);
        const std::string gone = upEnd ? up : down;
        // The terminal that held F, F itself and F's far end are deleted. If it was N∧, N∨ is then
        // renamed to N∧, so the block's remaining terminal is its ∧.
        rewriteNodes(nodes, {{gone, ""}, {f, ""}, {oppositeTerminal(f), ""}});
        if (upEnd) rewriteNodes(nodes, {{down, up}});
        return true;
    }
    return false;
}

} // namespace

std::string openEndAt(const NodeList& nodes, std::string_view terminal) {
    std::string found;
    for (const auto& node : nodes) {
        // Only two-entry nodes qualify; when several do, the last one found is returned.
        if (node.size() != 2 || !textListContains(node, terminal)) continue;
        for (const auto& t : node) {
            if (t == terminal) continue;
            if (elementOfTerminal(t) != kVirtualPowerId && classifyTerminal(nodes, t) == 1) found = t;
        }
    }
    return found;
}

int foldThreeTerminalOpenEnds(NodeList& nodes, VirtualElementTable& table, int& counter) {
    return foldRepeatedly(nodes, [&] {
        TextList names;
        collectThreeTerminalNames(nodes, names);
        for (const auto& x : names)
            if (foldOne(nodes, table, counter, x)) return true;
        return false;
    });
}

int extendOpenEndFolds(NodeList& nodes, VirtualElementTable& table, int&) {
    return foldRepeatedly(nodes, [&] {
        // Only "!" and "$" blocks are tried, so a block already turned into "^" or "~" is never
        // extended again.
        for (auto& block : table)
            if ((block.marker == "!" || block.marker == "$") && extendOne(nodes, table, block)) return true;
        return false;
    });
}
