// Folds the tabled shapes around double-throw switches, rheostats and three-terminal blocks into
// marked two-terminal blocks, one at a time, until no shape is left.
#include "diagram/three/reduceThreeTerminalPatterns.h"

#include "diagram/common/builderHelpers.h"
#include "diagram/three/threeTerminalShape.h"

#include <array>

namespace {

// The first case that holds for X at node k, with T1 and T2 filled in for a guarded case.
const ThreeTerminalCase* firstCaseAt(const Node& k, const NodeList& nodes, ShapeTexts& texts) {
    int guardedGroup = -1;
    bool guardHolds = false;
    for (const auto& c : threeTerminalCases()) {
        if (c.group != 0 && c.group != guardedGroup) {
            guardedGroup = c.group;
            guardHolds = resolveGuardedNode(k, c.group, texts);
        }
        if (c.group != 0 && !guardHolds) continue;
        if (conditionHolds(c, texts, k, nodes)) return &c;
    }
    return nullptr;
}

void fold(const ThreeTerminalCase& c, ShapeTexts& texts, NodeList& nodes, VirtualElementTable& table,
          int& counter) {
    // The new id names the record's own place, even if a caller let the counter drift from it.
    counter = table.count() + 1;
    VirtualElement block;
    block.id = std::string(kVirtualPrefix) + std::to_string(counter);
    texts[ShapeText::NewUp] = block.id + std::string(kMarkUp);
    texts[ShapeText::NewDown] = block.id + std::string(kMarkDown);
    block.marker = c.marker;
    std::array<std::string_view, 7> members{};
    for (std::size_t i = 0; i < c.members.size() && i < members.size(); ++i)
        members[i] = texts[c.members[i]];
    makeTextList(block.members, members[0], members[1], members[2], members[3], members[4], members[5],
                 members[6]);
    block.sides = {c.side};
    block.width = evaluateSize(c.width, texts, table);
    block.height = evaluateSize(c.height, texts, table);
    table.append(block);

    for (const auto& group : c.rewrite) {
        std::array<std::string_view, 10> pairs{};
        for (std::size_t i = 0; i < group.size() && 2 * i + 1 < pairs.size(); ++i) {
            pairs[2 * i] = texts[group[i].first];
            pairs[2 * i + 1] = texts[group[i].second];
        }
        for (auto& node : nodes)
            replaceInNode(node, pairs[0], pairs[1], pairs[2], pairs[3], pairs[4], pairs[5], pairs[6],
                          pairs[7], pairs[8], pairs[9]);
    }
}

// One sweep: the first shape found, element first, then node, then case, is folded.
bool foldFirstShape(NodeList& nodes, VirtualElementTable& table, int& counter) {
    TextList elements;
    collectThreeTerminalNames(nodes, elements);
    for (const auto& element : elements) {
        ShapeTexts texts = resolveElementTexts(nodes, element);
        for (const auto& k : nodes) {
            if (const ThreeTerminalCase* c = firstCaseAt(k, nodes, texts)) {
                fold(*c, texts, nodes, table, counter);
                return true;
            }
        }
    }
    return false;
}

} // namespace

int reduceThreeTerminalPatterns(NodeList& nodes, VirtualElementTable& table, int& counter) {
    return foldRepeatedly(nodes, [&] { return foldFirstShape(nodes, table, counter); });
}
