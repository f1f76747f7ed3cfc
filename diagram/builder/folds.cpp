#include "diagram/builder/folds.h"

#include "text/gbk.h"

#include <map>
#include <set>

// The experiment itself is solved by nodal analysis, so these folds only
// serve the simplified diagram: any mode other than the diagram's folds nothing.

namespace {

// A terminal the folds may absorb: a two-terminal end (∧ or ∨) of an element other than the
// diagram's virtual power supply.
bool foldable(std::string_view terminal) {
    auto mark = lastCharacter(terminal);
    if ((mark != kMarkUp && mark != kMarkDown) || hasThreeTerminalMark(terminal)) return false;
    std::string id = elementOfTerminal(terminal);
    return !id.empty() && id != kVirtualPowerId;
}

// Index of the node holding the terminal, -1 when none does.
int nodeHolding(const NodeList& nodes, std::string_view terminal) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (textListContains(nodes[i], terminal)) return static_cast<int>(i);
    return -1;
}

double widthOf(std::string_view terminal, const VirtualElementTable& table) {
    return elementWidth(elementOfTerminal(terminal), table);
}
double heightOf(std::string_view terminal, const VirtualElementTable& table) {
    return elementHeight(elementOfTerminal(terminal), table);
}

// Appends a new block "拟组件" + the next counter; its number is its place in the table.
std::string appendBlock(VirtualElement block, VirtualElementTable& table, int& counter) {
    ++counter;
    block.id = std::string(kVirtualPrefix) + std::to_string(counter);
    block.sides = {""};
    table.append(block);
    return block.id;
}

// Rewrites every node entry found in the map: a non-empty replacement takes its place, an empty
// one deletes it.
void rewriteNodes(NodeList& nodes, const std::map<std::string, std::string>& replacements) {
    for (auto& node : nodes) {
        Node rebuilt;
        for (auto& entry : node) {
            auto it = replacements.find(entry);
            if (it == replacements.end())
                rebuilt.push_back(std::move(entry));
            else if (!it->second.empty())
                rebuilt.push_back(it->second);
        }
        node = std::move(rebuilt);
    }
}

// True when the node holds exactly `size` foldable terminals of different elements.
bool isInnerNode(const Node& node, std::size_t size) {
    if (node.size() != size) return false;
    std::set<std::string> ids;
    for (const auto& t : node)
        if (!foldable(t) || !ids.insert(elementOfTerminal(t)).second) return false;
    return true;
}

std::string up(const std::string& id) {
    return id + std::string(kMarkUp);
}
std::string down(const std::string& id) {
    return id + std::string(kMarkDown);
}

} // namespace

int reduceSeries(NodeList& nodes, int mode, VirtualElementTable& table, int& counter) {
    if (mode != kDiagramMode) return 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!isInnerNode(nodes[i], 2)) continue;
        const std::string a = nodes[i][0];
        const std::string b = nodes[i][1];
        // The chain runs far(a) - a=b - far(b); each member is named by its end toward the block's ∧.
        VirtualElement block;
        block.marker = "-";
        block.members = {oppositeTerminal(a), b};
        block.width = widthOf(a, table) + widthOf(b, table);
        block.height = maxWithTolerance(heightOf(a, table), heightOf(b, table));
        std::string id = appendBlock(block, table, counter);
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
        rewriteNodes(nodes, {{oppositeTerminal(a), up(id)}, {oppositeTerminal(b), down(id)}});
        return 1;
    }
    return 0;
}

int reduceParallel(NodeList& nodes, int mode, VirtualElementTable& table, int& counter) {
    if (mode != kDiagramMode) return 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& candidate : nodes[i]) {
            if (!foldable(candidate)) continue;
            int j = nodeHolding(nodes, oppositeTerminal(candidate));
            if (j < 0 || j == static_cast<int>(i)) continue;
            // Every element joining node i to node j, named by its end in node i, in node order.
            TextList members;
            for (const auto& t : nodes[i])
                if (foldable(t) && textListContains(nodes[j], oppositeTerminal(t))) members.push_back(t);
            if (members.size() < 2) continue;

            VirtualElement block;
            block.marker = "|";
            block.members = members;
            block.width = widthOf(members[0], table);
            block.height = 0.0;
            for (const auto& m : members) {
                block.width = maxWithTolerance(block.width, widthOf(m, table));
                block.height += heightOf(m, table);
            }
            block.width += 0.5;
            std::string id = appendBlock(block, table, counter);
            std::map<std::string, std::string> replacements;
            for (std::size_t k = 0; k < members.size(); ++k) {
                replacements[members[k]] = k == 0 ? up(id) : "";
                replacements[oppositeTerminal(members[k])] = k == 0 ? down(id) : "";
            }
            rewriteNodes(nodes, replacements);
            return 1;
        }
    }
    return 0;
}

int reduceBridge(NodeList& nodes, int mode, VirtualElementTable& table, int& counter) {
    if (mode != kDiagramMode) return 0;
    // Outer nodes A (the block's ∧ side) and B; middle nodes C (top) and D (bottom), each of
    // exactly three arms. Arms: m1 A-C, m2 C-B, m3 C-D (the bridge), m4 A-D, m5 D-B.
    for (std::size_t c = 0; c < nodes.size(); ++c) {
        if (!isInnerNode(nodes[c], 3)) continue;
        for (std::size_t k3 = 0; k3 < 3; ++k3) {
            const std::string m3 = nodes[c][k3];
            int d = nodeHolding(nodes, oppositeTerminal(m3));
            if (d < 0 || d == static_cast<int>(c) || !isInnerNode(nodes[d], 3)) continue;
            TextList top, bottom; // the other arms at C and at D, in node order
            for (const auto& t : nodes[c])
                if (t != m3) top.push_back(t);
            for (const auto& t : nodes[d])
                if (t != oppositeTerminal(m3)) bottom.push_back(t);
            const std::string& m1 = top[0]; // its far end fixes A
            const std::string& m2 = top[1];
            int a = nodeHolding(nodes, oppositeTerminal(m1));
            int b = nodeHolding(nodes, oppositeTerminal(m2));
            std::string m4, m5;
            for (const auto& t : bottom) {
                int far = nodeHolding(nodes, oppositeTerminal(t));
                if (far == a && m4.empty())
                    m4 = t;
                else if (far == b && m5.empty())
                    m5 = t;
            }
            const std::set<int> middle = {static_cast<int>(c), d};
            if (a < 0 || b < 0 || a == b || middle.count(a) || middle.count(b) || m4.empty() || m5.empty())
                continue;
            std::set<std::string> ids;
            for (const std::string& t : {m1, m2, m3, m4, m5})
                ids.insert(elementOfTerminal(t));
            if (ids.size() != 5) continue;

            VirtualElement block;
            block.marker = "#";
            block.members = {oppositeTerminal(m1), m2, m3, oppositeTerminal(m4), m5};
            auto w = [&](const std::string& t) { return widthOf(t, table); };
            auto h = [&](const std::string& t) { return heightOf(t, table); };
            // The "#" drawing needs the bridge arm to fit between the two columns of arms, plus its
            // margins (a quarter cell at each side and a quarter before the bridge arm).
            block.width = maxWithTolerance(w(m1), w(m4)) + w(m3) + maxWithTolerance(w(m2), w(m5)) + 0.75;
            block.height = maxWithTolerance(h(m1), h(m2)) + h(m3) + maxWithTolerance(h(m4), h(m5));
            std::string id = appendBlock(block, table, counter);
            nodes.erase(nodes.begin() + std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(c), d));
            nodes.erase(nodes.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(c), d));
            rewriteNodes(nodes, {{oppositeTerminal(m1), up(id)},
                                 {oppositeTerminal(m4), ""},
                                 {oppositeTerminal(m5), down(id)},
                                 {oppositeTerminal(m2), ""}});
            return 1;
        }
    }
    return 0;
}

int pruneDanglingElements(NodeList& nodes, int mode, VirtualElementTable& table, int&,
                          std::vector<FloatingPart>& floating) {
    if (mode != kDiagramMode) return 0;
    int changed = 0;
    TextList ids;
    listElementNames(nodes, ids);
    // 0: the end stands in no node; 1: alone in its node, as free as in none; 2: joined to something.
    auto reach = [&](const std::string& terminal) {
        const int at = nodeHolding(nodes, terminal);
        return at < 0 ? 0 : nodes[static_cast<std::size_t>(at)].size() == 1 ? 1 : 2;
    };
    for (const auto& id : ids) {
        if (id == kVirtualPowerId) continue;
        const int upReach = reach(up(id)), downReach = reach(down(id));
        if (upReach == downReach) continue;
        floating.push_back(
            {upReach > downReach ? up(id) : down(id), elementWidth(id, table), elementHeight(id, table)});
        rewriteNodes(nodes, {{up(id), ""}, {down(id), ""}});
        changed = 1;
    }
    auto before = nodes.size();
    std::erase_if(nodes, [](const Node& n) { return n.empty(); });
    if (nodes.size() != before) changed = 1;
    return changed;
}
