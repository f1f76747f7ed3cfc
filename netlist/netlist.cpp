/*
 * Works on the text netlist, where a terminal is an element id followed by one two-byte GBK mark
 * and a node is a list of terminals. The string helpers split a terminal into its id and mark,
 * swap the ∧ and ∨ mark of the opposite end, and search, build and rewrite text lists and nodes.
 * Virtual element ids are turned into table positions so that their layout sizes can be looked up;
 * every other id is one cell by one. appendWireNodes adds one two-entry node per wire, and
 * mergeNodes then joins nodes that share a terminal until all of them are disjoint.
 */
#include "netlist/netlist.h"

#include "text/gbk.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <unordered_map>

std::string elementOfTerminal(std::string_view terminal) {
    // The mark always takes two GBK bytes, so dropping them leaves the id.
    return dropLastGbkBytes(terminal, 2);
}

std::string oppositeTerminal(std::string_view terminal) {
    auto last = lastCharacter(terminal);
    // The body is everything before the last character, so "R1∧" keeps "R1" and becomes "R1∨".
    std::string_view body = terminal.substr(0, terminal.size() - last.size());
    if (last == kMarkUp) return std::string(body) + std::string(kMarkDown);
    if (last == kMarkDown) return std::string(body) + std::string(kMarkUp);
    return std::string(kNoTerminal);
}

int hasThreeTerminalMark(std::string_view text) {
    // Any of the three marks anywhere in the text counts, not just one at the end.
    for (auto mark : {kMarkOpen, kMarkFilled, kMarkCommon})
        if (text.find(mark) != std::string_view::npos) return 1;
    return 0;
}

int textListContains(const TextList& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end() ? 1 : 0;
}

void listElementNames(const NodeList& nodes, TextList& result) {
    result.clear();
    for (const auto& node : nodes)
        for (const auto& entry : node) {
            std::string id = elementOfTerminal(entry);
            // An empty id, from a text of two bytes or fewer, is skipped; the linear search keeps
            // the ids in order of first appearance.
            if (!id.empty() && !textListContains(result, id)) result.push_back(std::move(id));
        }
}

void makeTextList(TextList& list, std::string_view t1, std::string_view t2, std::string_view t3,
                  std::string_view t4, std::string_view t5, std::string_view t6, std::string_view t7) {
    list.clear();
    for (auto t : {t1, t2, t3, t4, t5, t6, t7}) {
        // Texts after the first empty one are ignored, so ("a", "", "b") gives just ["a"].
        if (t.empty()) break;
        list.emplace_back(t);
    }
}

void replaceInNode(Node& node, std::string_view old1, std::string_view new1, std::string_view old2,
                   std::string_view new2, std::string_view old3, std::string_view new3, std::string_view old4,
                   std::string_view new4, std::string_view old5, std::string_view new5) {
    const std::string_view olds[5] = {old1, old2, old3, old4, old5};
    const std::string_view news[5] = {new1, new2, new3, new4, new5};
    Node rebuilt;
    rebuilt.reserve(node.size());
    for (const auto& entry : node) {
        int match = -1;
        for (int p = 0; p < 5; ++p) {
            // Pair 1 is always tried, so an empty entry is replaced by new1. Pairs 2-5 are skipped
            // when empty, because empty is their default.
            if (p > 0 && olds[p].empty()) continue;
            if (entry == olds[p]) {
                match = p;
                break;
            }
        }
        // An entry that matches no pair is kept. An entry that matches a pair with an empty
        // replacement is dropped, which shrinks the node.
        if (match < 0)
            rebuilt.push_back(entry);
        else if (!news[match].empty())
            rebuilt.emplace_back(news[match]);
    }
    node = std::move(rebuilt);
}

int virtualElementNumber(std::string_view id) {
    static constexpr std::string_view kPowerPrefix = "拟电源";
    std::string_view rest;
    // kVirtualPrefix is tested first, so an id with neither prefix returns 0 and counts as real.
    if (id.substr(0, kVirtualPrefix.size()) == kVirtualPrefix)
        rest = id.substr(kVirtualPrefix.size());
    else if (id.substr(0, kPowerPrefix.size()) == kPowerPrefix)
        rest = id.substr(kPowerPrefix.size());
    else
        return 0;
    // Digits up to the first character that cannot continue the number (a trailing mark).
    long n = 0;
    std::size_t i = 0;
    // The loop stops adding digits once n reaches 100000000, so n stays below 10^9 and fits an
    // int. "拟组件12∧" stops at the mark and gives 12.
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && n < 100000000)
        n = n * 10 + (rest[i++] - '0');
    // A prefix with no digit after it gives -1, not 0, so it is not taken for a real id.
    return i == 0 ? -1 : static_cast<int>(n);
}

namespace {
const VirtualElement* findVirtual(std::string_view id, const VirtualElementTable& table) {
    int n = virtualElementNumber(id);
    // A real id (0), or a number the table does not accept as valid, finds no entry; the callers
    // then use 1.0.
    if (n == 0 || !table.valid(n)) return nullptr;
    return &table.at(n);
}
} // namespace

double elementWidth(std::string_view id, const VirtualElementTable& table) {
    const auto* v = findVirtual(id, table);
    return v ? v->width : 1.0;
}

double elementHeight(std::string_view id, const VirtualElementTable& table) {
    const auto* v = findVirtual(id, table);
    return v ? v->height : 1.0;
}

double maxWithTolerance(double a, double b) {
    // b wins only when it is more than 1e-7 above a, so 2.0 against 2.00000005 keeps 2.0.
    return b - a > 1e-7 ? b : a;
}

void appendWireNodes(const std::vector<WireRecord>& wires, NodeList& nodes) {
    // A wire with either end empty adds no node. Nodes are appended and the list is not cleared.
    for (const auto& w : wires)
        if (!w.start.empty() && !w.end.empty()) nodes.push_back({w.start, w.end});
}

void appendWireNodes(const OneBased<WireRecord>& wires, NodeList& nodes) {
    appendWireNodes(wires.items(), nodes);
}

void mergeNodes(NodeList& nodes) {
    // Same result as merging the first two nodes that share a terminal over and over: each
    // node that is the first of its group absorbs, one after another, the lowest-placed node
    // sharing a terminal with what it holds so far. A node is a set, so no entry is kept twice.
    std::unordered_map<std::string_view, int> idOf;
    // Each terminal text gets a small int id. Because i only grows, each holders list is ascending
    // and holds a node once.
    std::vector<std::vector<std::size_t>> holders; // nodes holding each distinct terminal
    std::vector<std::vector<int>> ids(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const auto& t : nodes[i]) {
            auto [it, fresh] = idOf.try_emplace(t, static_cast<int>(holders.size()));
            if (fresh) holders.emplace_back();
            ids[i].push_back(it->second);
            auto& list = holders[static_cast<std::size_t>(it->second)];
            if (list.empty() || list.back() != i) list.push_back(i);
        }
    std::vector<char> absorbed(nodes.size(), 0);
    std::vector<char> held(holders.size(), 0);
    // This is a min-heap, so the lowest-placed node sharing a terminal is absorbed next.
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> sharing;
    NodeList merged;
    for (std::size_t first = 0; first < nodes.size(); ++first) {
        if (absorbed[first]) continue;
        Node node;
        auto absorb = [&](std::size_t k) {
            absorbed[k] = 1;
            for (std::size_t j = 0; j < nodes[k].size(); ++j) {
                const auto id = static_cast<std::size_t>(ids[k][j]);
                // A terminal the node already holds is skipped, which drops duplicates from both
                // sources. Nodes [A,B], [C], [B,C] give [A,B,C]: node 0 queues node 2 through B,
                // and node 2 adds C.
                if (held[id]) continue;
                held[id] = 1;
                for (std::size_t h : holders[id])
                    if (!absorbed[h]) sharing.push(h);
                node.push_back(std::move(nodes[k][j]));
            }
        };
        absorb(first);
        while (!sharing.empty()) {
            std::size_t k = sharing.top();
            sharing.pop();
            // A node can be queued once for each terminal it shares, so copies already absorbed
            // are popped and ignored.
            if (!absorbed[k]) absorb(k);
        }
        merged.push_back(std::move(node));
    }
    nodes = std::move(merged);
}
