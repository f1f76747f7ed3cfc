#include "diagram/pairs/applyPairCase.h"

#include "diagram/pairs/pairCaseEval.h"

#include <utility>

namespace {

const std::array<std::string, 2>& chosenSides(const PairCase& row, const PairSignature& s,
                                              const PairTexts& texts) {
    for (const auto& choice : row.sides)
        if (conjunctionHolds(choice.guard, s, texts)) return choice.sides;
    return row.sides.back().sides; // unreachable while the row's condition holds
}

// Every entry equal to a rewritten text is replaced by its new name, or dropped when that is
// empty; the first pair naming a text decides, so renames (listed first) win over deletions.
void rewriteNodes(NodeList& nodes, const std::vector<std::pair<std::string, std::string>>& rewrites) {
    for (auto& node : nodes) {
        Node rebuilt;
        rebuilt.reserve(node.size());
        for (auto& entry : node) {
            const std::pair<std::string, std::string>* match = nullptr;
            for (const auto& rewrite : rewrites)
                if (entry == rewrite.first) {
                    match = &rewrite;
                    break;
                }
            if (!match)
                rebuilt.push_back(std::move(entry));
            else if (!match->second.empty())
                rebuilt.push_back(match->second);
        }
        node = std::move(rebuilt);
    }
}

} // namespace

void applyPairCase(const PairCase& row, std::string_view a, std::string_view b,
                   const PairSignature& signature, NodeList& nodes, VirtualElementTable& table, int& counter,
                   VirtualElement& record) {
    PairTexts texts;
    resolvePairTexts(a, b, signature, texts);

    // The new id names the record's own place, even if a caller let the counter drift from it.
    counter = table.count() + 1;
    const std::string id = std::string(kVirtualPrefix) + std::to_string(counter);
    record.id = id;
    record.width = evaluatePairSize(row.width, texts, table);
    record.height = evaluatePairSize(row.height, texts, table);
    std::string_view members[7];
    for (std::size_t k = 0; k < row.members.size() && k < 7; ++k)
        members[k] = texts.text[row.members[k]];
    makeTextList(record.members, members[0], members[1], members[2], members[3], members[4], members[5],
                 members[6]);
    const auto& sides = chosenSides(row, signature, texts);
    record.sides = {sides[0], sides[1]};
    record.marker = row.marker;
    table.append(record);

    std::vector<std::pair<std::string, std::string>> rewrites;
    for (const auto& rename : row.renames)
        rewrites.emplace_back(texts.text[rename.slot], id + rename.mark);
    for (auto slot : row.deleted)
        rewrites.emplace_back(texts.text[slot], std::string());
    std::erase_if(rewrites, [](const auto& rewrite) { return rewrite.first.empty(); });
    rewriteNodes(nodes, rewrites);
}
