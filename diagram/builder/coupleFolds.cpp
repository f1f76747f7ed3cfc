/*
 * Folds pairs of three-terminal elements into one "≡" group record when their common terminals
 * share a node and their outer ends are joined either straight (○ to ○, ● to ●) or crossed. An
 * existing group can be either partner, and its member list is carried over. foldPair appends each
 * new group's id to a shared list. Once the folding ends, reshapeGroup walks that list in the
 * order the groups were made and gives each group a marker according to which of its terminals
 * stand alone.
 */
#include "diagram/builder/coupleFolds.h"

#include "diagram/builder/classifyThreeTerminalElements.h"
#include "diagram/common/builderHelpers.h"

#include <array>
#include <optional>

namespace {

// The group record of an id, when the id names a "≡" group of the table. Any other block joins a
// group as one member, like a real element, so the group's template can still draw it.
VirtualElement* groupRecord(VirtualElementTable& table, const std::string& id) {
    const int n = virtualElementNumber(id);
    if (n <= 0 || !table.valid(n) || table.at(n).id != id || table.at(n).marker != "≡") return nullptr;
    return &table.at(n);
}

bool foldPair(NodeList& nodes, VirtualElementTable& table, int& counter, const std::string& pi,
              const std::string& pj, TextList& groups) {
    auto t = [](const std::string& id, std::string_view mark) { return terminalOf(id, mark); };
    // Both common terminals must share a node, and both outer pairs must match, either all
    // straight or all crossed, or nothing is folded.
    if (!nodeHoldsBoth(nodes, t(pi, kMarkCommon), t(pj, kMarkCommon))) return false;
    const bool straight = nodeHoldsBoth(nodes, t(pi, kMarkOpen), t(pj, kMarkOpen)) &&
                          nodeHoldsBoth(nodes, t(pi, kMarkFilled), t(pj, kMarkFilled));
    const bool crossed = nodeHoldsBoth(nodes, t(pi, kMarkOpen), t(pj, kMarkFilled)) &&
                         nodeHoldsBoth(nodes, t(pi, kMarkFilled), t(pj, kMarkOpen));
    if (!straight && !crossed) return false;
    const bool keepOrientation = nodeHoldsBoth(nodes, t(pi, kMarkOpen), t(pj, kMarkOpen));

    const VirtualElement* a = groupRecord(table, pi);
    VirtualElement* b = groupRecord(table, pj);
    // A crossed partner group is mirrored in place in the table, swapping ○ and ● at the end of
    // each member, so its members face the same way as the first element.
    if (b && !keepOrientation) mirrorThreeTerminalList(b->members);
    VirtualElement group;
    group.marker = "≡";
    group.sides = {""};
    group.members = a ? a->members : TextList{t(pi, kMarkOpen)};
    if (b)
        group.members.insert(group.members.end(), b->members.begin(), b->members.end());
    else
        group.members.push_back(t(pj, keepOrientation ? kMarkOpen : kMarkFilled));
    // Sizes are in cells. Two plain elements give 2.5 by 2.25; such a group with a plain element
    // gives 3.5 by 3.25; two such groups give 4.5 by 4.25.
    if (a && b)
        group.width = a->width + b->width - 0.5, group.height = a->height + b->height - 0.25;
    else if (a)
        group.width = a->width + 1.0, group.height = a->height + 1.0;
    else if (b)
        group.width = b->width + 1.0, group.height = b->height + 1.0;
    else
        group.width = 2.5, group.height = 2.25;

    const std::string n = appendVirtualElement(table, counter, std::move(group));
    groups.push_back(n);
    // The first element's terminals become the group's and the second's are deleted, so each
    // shared node keeps one group terminal in place of the two.
    rewriteNodes(nodes, {{t(pi, kMarkOpen), t(n, kMarkOpen)},
                         {t(pj, kMarkOpen), ""},
                         {t(pi, kMarkCommon), t(n, kMarkCommon)},
                         {t(pj, kMarkCommon), ""}});
    rewriteNodes(nodes, {{t(pi, kMarkFilled), t(n, kMarkFilled)}, {t(pj, kMarkFilled), ""}});
    return true;
}

// Phase 2: a group whose terminals stand alone in their nodes loses them.
struct LoneCase {
    std::array<bool, 3> alone; // ◎, ○, ●
    std::string_view kind, side;
    bool grows;                         // width + 0.25, height + 0.125
    std::array<std::string_view, 3> to; // new marks of ◎, ○, ● ("" where the node is emptied)
};
// The flags are in the order ◎, ○, ● and are matched as whole arrays. A group with none or all
// three alone matches no case and stays "≡".
constexpr LoneCase kLoneCases[] = {
    {{true, false, false}, "\\", "左", false, {"", kMarkUp, kMarkDown}},
    {{false, true, false}, "/", "左", true, {kMarkUp, "", kMarkDown}},
    {{false, false, true}, "/", "右", true, {kMarkUp, kMarkDown, ""}},
    {{true, true, false}, "∴", "右", false, {"", "", kMarkUp}},
    {{true, false, true}, "∴", "左", false, {"", kMarkUp, ""}},
    {{false, true, true}, "∵", "左", true, {kMarkUp, "", ""}},
};

void reshapeGroup(NodeList& nodes, VirtualElementTable& table, const std::string& g) {
    const int n = virtualElementNumber(g);
    if (n <= 0 || !table.valid(n)) return;
    constexpr std::array<std::string_view, 3> marks = {kMarkCommon, kMarkOpen, kMarkFilled};
    std::array<bool, 3> alone{};
    std::array<std::optional<std::size_t>, 3> where;
    // Each terminal is looked up in every node. where keeps the last node holding it, and alone is
    // true when that node holds nothing else.
    for (std::size_t k = 0; k < nodes.size(); ++k)
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string t = terminalOf(g, marks[i]);
            if (!textListContains(nodes[k], t)) continue;
            where[i] = k;
            alone[i] = nodes[k].size() == 1;
        }
    for (const auto& c : kLoneCases) {
        if (c.alone != alone) continue;
        VirtualElement& rec = table.at(n);
        rec.marker = std::string(c.kind);
        rec.sides = {std::string(c.side)};
        if (c.grows) rec.width += 0.25, rec.height += 0.125;
        for (std::size_t i = 0; i < 3; ++i) {
            // A terminal found in no node is skipped. One that stands alone has its node emptied,
            // though the node stays in the list. The rest take their new marks; for "/" with ○
            // alone, ◎ becomes ∧ and ● becomes ∨.
            if (!where[i]) continue;
            Node& node = nodes[*where[i]];
            if (c.alone[i])
                node.clear();
            else if (!c.to[i].empty())
                replaceInNode(node, terminalOf(g, marks[i]), terminalOf(g, c.to[i]));
        }
        return;
    }
}

} // namespace

int foldThreeTerminalCouples(NodeList& nodes, VirtualElementTable& table, int& counter) {
    TextList groups;
    // Each call folds at most one pair and then reports success. Names are therefore collected
    // afresh after every fold, which has deleted the second element's terminals.
    foldRepeatedly(nodes, [&] {
        TextList names;
        collectThreeTerminalNames(nodes, names);
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j)
                if (foldPair(nodes, table, counter, names[i], names[j], groups)) return true;
        return false;
    });
    for (const auto& g : groups)
        reshapeGroup(nodes, table, g);
    return groups.empty() ? 0 : 1;
}
