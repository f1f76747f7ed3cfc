/*
 * Helpers that read and rewrite node lists and number new virtual elements, shared by the folds
 * and the pattern passes. rewriteNodes is the one place where terminal texts are renamed or
 * dropped. appendVirtualElement advances the caller's counter and builds the new id from it.
 */
#include "diagram/common/builderHelpers.h"

void collectThreeTerminalNames(const NodeList& nodes, TextList& names) {
    for (const auto& node : nodes)
        for (const auto& entry : node) {
            if (!hasThreeTerminalMark(entry)) continue;
            std::string id = elementOfTerminal(entry);
            if (!textListContains(names, id)) names.push_back(std::move(id));
        }
}

std::string otherNodeEntry(std::string_view text, const Node& node) {
    if (node.empty()) return {};
    // If the first entry is not the text, that entry is returned even when the text is absent.
    // Otherwise the second entry is returned, or "" when there is none.
    if (node[0] != text) return node[0];
    return node.size() > 1 ? node[1] : std::string();
}

int nodeTouchesThreeTerminal(const Node& node, std::string_view name) {
    const std::string base(name);
    for (const auto& entry : node)
        if (entry == base + std::string(kMarkCommon) || entry == base + std::string(kMarkOpen) ||
            entry == base + std::string(kMarkFilled))
            return 1;
    return 0;
}

std::string thirdEntryOfNode(std::string_view a, std::string_view b, const Node& node) {
    bool hasA = false, hasB = false;
    const std::string* third = nullptr;
    for (const auto& entry : node) {
        if (entry == a) hasA = true;
        if (entry == b) hasB = true;
        // A later qualifying entry replaces an earlier one, so the last one wins.
        if (entry != a && entry != b && !entry.empty()) third = &entry;
    }
    return hasA && hasB && third ? *third : std::string();
}

int netlistSize(const NodeList& nodes) {
    // Nodes and entries are counted together: two nodes of three entries each give 8.
    std::size_t size = nodes.size();
    for (const auto& node : nodes)
        size += node.size();
    return static_cast<int>(size);
}

double maxOfFive(double a, double b, double c, double d, double e) {
    double result = a;
    for (double v : {a, b, c, d, e})
        if (v - result > 1e-7) result = v;
    return result;
}

void rewriteNodes(NodeList& nodes, const std::vector<Rename>& renames) {
    for (auto& node : nodes) {
        Node rebuilt;
        rebuilt.reserve(node.size());
        for (auto& entry : node) {
            const Rename* match = nullptr;
            for (const auto& r : renames)
                if (!r.from.empty() && r.from == entry) {
                    match = &r;
                    break;
                }
            // A match with an empty `to` drops the entry. A node may end up empty, but it stays in
            // the list.
            if (!match)
                rebuilt.push_back(std::move(entry));
            else if (!match->to.empty())
                rebuilt.push_back(match->to);
        }
        node = std::move(rebuilt);
    }
}

std::string virtualElementId(int n) {
    return std::string(kVirtualPrefix) + std::to_string(n);
}

std::string appendVirtualElement(VirtualElementTable& table, int& counter, VirtualElement block) {
    // The counter is raised before use, so a counter at 0 gives the first block the number 1.
    ++counter;
    block.id = virtualElementId(counter);
    // Every block made here starts with zero resistance.
    block.resistance = 0.0;
    table.append(std::move(block));
    return table.last().id;
}

void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again. An empty `from` returns early, since it would match everywhere.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool nodeHoldsBoth(const NodeList& nodes, std::string_view a, std::string_view b) {
    for (const auto& node : nodes)
        if (textListContains(node, a) && textListContains(node, b)) return true;
    return false;
}
