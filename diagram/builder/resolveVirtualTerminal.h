#pragma once
// Traces a terminal of a folded block back to the terminal of the real part that took its place.
#include "netlist/netlist.h"

#include <optional>
#include <string_view>

// The real terminal a "拟组件" terminal stands for, followed through nested blocks; any other text
// comes back unchanged; "" when no rule applies (unknown id, mark or kind, a hanging block's ∨).
std::string resolveVirtualTerminal(std::string_view terminal, const VirtualElementTable& table);

// One rule of the resolution table: which member, in which form, a block terminal stands for.
enum class ResolutionForm {
    Member,     // Mk
    FarMember,  // the far end of Mk
    FarLast,    // the far end of the last member
    CommonForm, // Mk with its ○ or ● made ◎
    Swapped,    // Mk with ○ and ● exchanged at its end
    IdWithMark, // the element of Mk followed by mark a
    MarkMade,   // Mk with every mark a made mark b
};
struct ResolutionRule {
    ResolutionForm form = ResolutionForm::Member;
    int member = 1;
    std::string_view a = {};
    std::string_view b = {};
};
struct ResolutionRow {
    std::string_view column;                 // the terminal's mark: ∧ ∨ ◎ ○ ●
    std::string_view kinds;                  // kind markers separated by spaces
    ResolutionRule rule;                     // the rule, or the rule when the first side is "左"
    std::optional<ResolutionRule> whenRight; // set: the row depends on the side ("右" takes this)
};
// The rows, as data (terminalResolutionTable.cpp).
const std::vector<ResolutionRow>& terminalResolutionRows();
