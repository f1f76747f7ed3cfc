/*
 * Follows a virtual block's terminal down to the terminal of a real element it stands for. Each
 * step finds the block's record and picks a ResolutionRow by the terminal's last character and the
 * block's marker. It then applies that row's rule to the block's members, using whenRight for a
 * block whose side is 右. The result may name an earlier block, so the step repeats until a text
 * without the virtual prefix comes out. Any failed lookup yields an empty string.
 */
#include "diagram/builder/resolveVirtualTerminal.h"

#include "diagram/common/builderHelpers.h"
#include "diagram/builder/classifyThreeTerminalElements.h"
#include "text/gbk.h"

#include <map>
#include <utility>

namespace {

using RowIndex = std::map<std::pair<std::string, std::string>, const ResolutionRow*, std::less<>>;

const RowIndex& rowIndex() {
    // Built once, on first use. Each non-space character of row.kinds is a marker, so one row
    // serves several markers; emplace keeps the first row for a repeated pair.
    static const RowIndex index = [] {
        RowIndex built;
        for (const auto& row : terminalResolutionRows())
            for (auto kind : utf8Characters(row.kinds))
                if (kind != " ") built.emplace(std::pair{std::string(row.column), std::string(kind)}, &row);
        return built;
    }();
    return index;
}

std::string apply(const ResolutionRule& rule, const TextList& members) {
    // FarLast always takes the last member; the other forms take rule.member counted from 1, and 0
    // or a number past the list gives an empty string.
    const std::size_t k =
        rule.form == ResolutionForm::FarLast ? members.size() : static_cast<std::size_t>(rule.member);
    if (k < 1 || k > members.size()) return {};
    std::string m = members[k - 1];
    switch (rule.form) {
    case ResolutionForm::Member:
        return m;
    case ResolutionForm::FarMember:
    case ResolutionForm::FarLast:
        return oppositeTerminal(m);
    case ResolutionForm::CommonForm:
        replaceEvery(m, kMarkOpen, kMarkCommon);
        replaceEvery(m, kMarkFilled, kMarkCommon);
        return m;
    case ResolutionForm::Swapped:
        return swapOuterTerminalMark(m);
    case ResolutionForm::IdWithMark:
        return elementOfTerminal(m) + std::string(rule.a);
    case ResolutionForm::MarkMade:
        replaceEvery(m, rule.a, rule.b);
        return m;
    }
    return {};
}

const VirtualElement* findRecord(const VirtualElementTable& table, const std::string& id) {
    for (const auto& v : table)
        if (v.id == id) return &v;
    return nullptr;
}

} // namespace

std::string resolveVirtualTerminal(std::string_view terminal, const VirtualElementTable& table) {
    std::string t(terminal);
    // Members name earlier blocks only; a deeper chain than the table is malformed.
    for (int depth = 0; depth <= table.count(); ++depth) {
        if (!t.starts_with(kVirtualPrefix)) return t;
        const VirtualElement* v = findRecord(table, elementOfTerminal(t));
        if (!v) return {};
        const auto found = rowIndex().find(std::pair{std::string(lastCharacter(t)), v->marker});
        if (found == rowIndex().end()) return {};
        const ResolutionRow& row = *found->second;
        const std::string side = v->sides.empty() ? std::string() : v->sides[0];
        // A row without whenRight applies on any side; with it, the side must be 左 or 右, and any
        // other side gives an empty string.
        if (!row.whenRight)
            t = apply(row.rule, v->members);
        else if (side == "左")
            t = apply(row.rule, v->members);
        else if (side == "右")
            t = apply(*row.whenRight, v->members);
        else
            return {};
    }
    return {};
}
