/*
 * Turns the board's records into the diagram's node list and gives the per-terminal tests the
 * builder uses. Wires first decide which junctions merge into one node. Then two-half element
 * marks are rewritten to three-terminal marks and binding posts are dissolved into the nodes they
 * join. Last, nodes the supply never touches are dropped. Each step edits the caller's lists in
 * place, so they run in that order on the same list.
 */
#include "diagram/builder/netlistPreparation.h"

#include "diagram/common/builderHelpers.h"

#include <algorithm>

void mergeDrawingJunctions(const std::vector<WireRecord>& wires, std::vector<JunctionRecord>& junctions,
                           NodeList& nodes) {
    auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    // Junctions are merged wire by wire; a merged junction keeps the ids of every wire it
    // absorbed, so a chain across several wires collapses over later iterations.
    for (const auto& wire : wires) {
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < junctions.size(); ++i)
            if (intListContains(junctions[i].wiresStarting, wire.id) ||
                intListContains(junctions[i].wiresEnding, wire.id))
                group.push_back(i);
        // Fold the group from its end, so every list keeps its members' order.
        while (group.size() >= 2) {
            // Merging the last member into the one before it, then erasing the last, keeps the
            // smaller indices in group valid, because erase shifts only later junctions.
            JunctionRecord& p = junctions[group[group.size() - 2]];
            const std::size_t q = group.back();
            append(p.wiresStarting, junctions[q].wiresStarting);
            append(p.wiresEnding, junctions[q].wiresEnding);
            append(p.terminals, junctions[q].terminals);
            junctions.erase(junctions.begin() + static_cast<std::ptrdiff_t>(q));
            group.pop_back();
        }
    }
    for (const auto& j : junctions)
        nodes.push_back(j.terminals);
}

int intListContains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end() ? 1 : 0;
}

void renameToThreeTerminalMarks(Node& node) {
    for (auto& entry : node) {
        replaceEvery(entry, "左∧", kMarkOpen);
        replaceEvery(entry, "左∨", kMarkCommon);
        replaceEvery(entry, "右∧", kMarkCommon);
        replaceEvery(entry, "右∨", kMarkFilled);
    }
}

void removeBindingPosts(NodeList& nodes) {
    auto isPost = [](const std::string& e) { return e.find("接线柱") != std::string::npos; };
    // A post is one point, as the experiment is solved: the nodes at its two terminals are one
    // node before the post leaves the diagram.
    bool any = false;
    for (auto& node : nodes)
        for (auto& e : node)
            if (isPost(e)) {
                // Both terminals of a post now hold the same text, the post's id, before
                // mergeNodes runs on the list.
                e = elementOfTerminal(e);
                any = true;
            }
    // mergeNodes is called only when at least one post was found.
    if (any) mergeNodes(nodes);
    for (auto& node : nodes)
        std::erase_if(node, isPost);
    std::erase_if(nodes, [](const Node& n) { return n.empty(); });
}

void keepPowerConnectedPart(NodeList& nodes) {
    TextList reached{"电源1"};
    NodeList kept;
    NodeList rest = std::move(nodes);
    bool took = true;
    // Sweeps repeat until one takes nothing. A node is taken when any of its entries belongs to a
    // reached element, and all its elements become reached, so a node skipped in one sweep can be
    // taken in a later one.
    while (took) {
        took = false;
        NodeList newRest;
        for (auto& node : rest) {
            const bool touches = std::any_of(node.begin(), node.end(), [&](const std::string& e) {
                return textListContains(reached, elementOfTerminal(e));
            });
            if (!touches) {
                newRest.push_back(std::move(node));
                continue;
            }
            took = true;
            for (const auto& e : node) {
                std::string id = elementOfTerminal(e);
                if (!textListContains(reached, id)) reached.push_back(std::move(id));
            }
            kept.push_back(std::move(node));
        }
        rest = std::move(newRest);
    }
    nodes = std::move(kept);
}

int classifyTerminal(const NodeList& nodes, std::string_view terminal) {
    if (hasThreeTerminalMark(terminal)) return 3;
    const std::string far = oppositeTerminal(terminal);
    for (const auto& node : nodes) {
        // The first node holding the far end decides: alone there it is a dead end (1), with
        // others it is joined (2). Example: far end R1∨ in [R1∨, L2∧] gives 2. If no node holds
        // it, the result is 1.
        if (node.size() == 1 && node[0] == far) return 1;
        if (node.size() >= 2 && textListContains(node, far)) return 2;
    }
    return 1;
}
