/*
 * Exercises the netlist helpers that work on terminal names, each an element name followed by a
 * terminal mark. The text helpers strip or swap that last mark and look for the three-terminal
 * marks. Nodes are lists of terminal names: they are built from wires with both ends set, edited
 * by replaceInNode, and joined by mergeNodes whenever they share a name. Element sizes come from a
 * table of virtual elements looked up by the number in an id.
 */
#include "netlist/netlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextCase {
    std::string input;
    std::string expected;
};

// Builds a table whose entry n, counting from 1, has the given size. The first entry gets the
// supply id and later ones the component prefix with n, so the second entry is 拟组件2.
VirtualElementTable tableOfSizes(std::vector<std::pair<double, double>> sizes) {
    VirtualElementTable table;
    int n = 0;
    for (auto [w, h] : sizes) {
        VirtualElement v;
        v.id = ++n == 1 ? "拟电源1" : "拟组件" + std::to_string(n);
        v.width = w;
        v.height = h;
        table.append(v);
    }
    return table;
}

} // namespace

TEST(Netlist, ElementOfTerminalDropsTheMark) {
    // The table pins the exact result for texts without a mark as well, such as R1 and abc,
    // besides the marked ones.
    const std::vector<TextCase> cases = {
        {"电源1∧", "电源1"},
        {"变阻器1◎", "变阻器1"},
        {"拟组件12∧", "拟组件12"},
        {"变阻器1左∧", "变阻器1左"},
        {"R1", ""},
        {"∧", ""},
        {"", ""},
        {"abc", "a"},
        {"R12∨", "R12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elementOfTerminal(c.input), c.expected) << c.input;
}

TEST(Netlist, OppositeTerminalSwapsOnlyTheLastMark) {
    // Only ∧ and ∨ at the very end swap. Any other ending, the three-terminal marks and an empty
    // text among them, yields the one fixed text shown.
    const std::vector<TextCase> cases = {
        {"电源1∧", "电源1∨"}, {"电源1∨", "电源1∧"}, {"∧∧", "∧∨"}, // only the last mark
        {"变阻器1○", "※§※"},  {"变阻器1◎", "※§※"},  {"变阻器1●", "※§※"}, {"", "※§※"}, {"R1", "※§※"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(oppositeTerminal(c.input), c.expected) << c.input;
}

TEST(Netlist, ThreeTerminalMarkAnywhere) {
    // Returns 1 when any of the three marks occurs anywhere in the text, else 0.
    EXPECT_EQ(hasThreeTerminalMark("变阻器1○"), 1);
    EXPECT_EQ(hasThreeTerminalMark("a◎b"), 1);
    EXPECT_EQ(hasThreeTerminalMark("●"), 1);
    EXPECT_EQ(hasThreeTerminalMark("电源1∧"), 0);
    EXPECT_EQ(hasThreeTerminalMark(""), 0);
}

TEST(Netlist, TextListsAndElementNames) {
    // Matching is on whole entries, so a terminal name does not contain its element name.
    EXPECT_EQ(textListContains({}, ""), 0);
    EXPECT_EQ(textListContains({"a", ""}, ""), 1);
    EXPECT_EQ(textListContains({"R1∧"}, "R1"), 0);

    TextList list = {"old"};
    // makeTextList replaces the old content with its arguments up to the first empty one. An empty
    // first argument leaves the list empty, and all seven given arguments are kept.
    makeTextList(list, "a", "b", "", "d");
    EXPECT_EQ(list, (TextList{"a", "b"}));
    makeTextList(list, "", "b");
    EXPECT_TRUE(list.empty());
    makeTextList(list, "1", "2", "3", "4", "5", "6", "7");
    EXPECT_EQ(list.size(), 7u);

    TextList names = {"stale"};
    // Element names are gathered across all nodes, each once in first-seen order. A bare mark,
    // whose element name is empty, is skipped, and the stale content is replaced.
    listElementNames({{"R1∧", "L1∨", "∧"}, {"R1∨", "变阻器1左∧"}, {}, {"L1∧"}}, names);
    EXPECT_EQ(names, (TextList{"R1", "L1", "变阻器1左"}));
}

TEST(Netlist, ReplaceInNode) {
    struct Case {
        const char* what;
        Node node;
        std::vector<std::string> pairs; // old1, new1, old2, new2, ...
        Node expected;
    };
    // Each entry is matched against the pairs in order, and the first pair whose old text equals
    // it wins. Its new text is not searched again, and an empty new text removes the entry. Only
    // the first pair may search for an empty entry.
    const std::vector<Case> cases = {
        {"every occurrence, order kept", {"a", "b", "a"}, {"a", "x"}, {"x", "b", "x"}},
        {"empty replacement drops", {"a", "b"}, {"a", ""}, {"b"}},
        {"first matching pair wins", {"a"}, {"b", "y", "a", "x", "a", "z"}, {"x"}},
        {"pair 1 matches an empty entry", {"", "a"}, {"", "e"}, {"e", "a"}},
        {"later pairs skip an empty search", {"", "a"}, {"q", "r", "", "e"}, {"", "a"}},
        {"replacement not searched again", {"a", "b"}, {"a", "b", "b", "c"}, {"b", "c"}},
        {"all five pairs",
         {"1", "2", "3", "4", "5", "6"},
         {"1", "a", "2", "b", "3", "c", "4", "d", "5", "e"},
         {"a", "b", "c", "d", "e", "6"}},
        {"node may end empty", {"a"}, {"a", ""}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> p = c.pairs;
        // Padding with empty strings fills the unused pairs. Since later pairs skip an empty
        // search, the padding never changes the node.
        p.resize(10);
        Node node = c.node;
        replaceInNode(node, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
        EXPECT_EQ(node, c.expected) << c.what;
    }
}

TEST(Netlist, ElementSizesAreBoundsChecked) {
    auto table = tableOfSizes({{3.0, 1.0}, {2.5, 4.0}});
    struct Case {
        const char* id;
        double width;
        double height;
    };
    // Ids with or without a trailing mark find their entry by number. A number past the table,
    // zero, no number, a number too large for an int, an ordinary element and an empty id all get
    // the 1.0 by 1.0 default.
    const std::vector<Case> cases = {
        {"拟电源1", 3.0, 1.0}, {"拟电源1∧", 3.0, 1.0},          {"拟组件2∨", 2.5, 4.0},
        {"拟组件2", 2.5, 4.0}, {"拟组件3", 1.0, 1.0},           {"拟组件0", 1.0, 1.0},
        {"拟组件", 1.0, 1.0},  {"拟组件99999999999", 1.0, 1.0}, {"电阻1∧", 1.0, 1.0},
        {"", 1.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(elementWidth(c.id, table), c.width) << c.id;
        EXPECT_DOUBLE_EQ(elementHeight(c.id, table), c.height) << c.id;
    }
    // The mark is dropped before reading the number; an id without the virtual prefix gives 0.
    EXPECT_EQ(virtualElementNumber("拟组件12∧"), 12);
    EXPECT_EQ(virtualElementNumber("电阻1"), 0);
}

TEST(Netlist, MaxWithToleranceKeepsTheFirstOfNearValues) {
    // The second value replaces the first only when it is larger by more than a tolerance.
    // 1.00000005 stays below it and 1.0000002 goes past it, so the first of two near values is
    // kept whichever is larger.
    EXPECT_DOUBLE_EQ(maxWithTolerance(1.0, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(maxWithTolerance(2.0, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(maxWithTolerance(1.0, 1.00000005), 1.0);
    EXPECT_DOUBLE_EQ(maxWithTolerance(1.00000005, 1.0), 1.00000005);
    EXPECT_DOUBLE_EQ(maxWithTolerance(1.0, 1.0000002), 1.0000002);
}

TEST(Netlist, WireNodesSkipFreeEnds) {
    // Each wire with both ends set adds one node holding its start then its end. A wire with an
    // empty end adds nothing, and earlier nodes are kept ahead of the new ones.
    std::vector<WireRecord> wires(4);
    wires[0].start = "R1∧";
    wires[0].end = "L1∨";
    wires[1].start = "R1∨"; // free end
    wires[2].end = "L1∧";
    wires[3].start = "电源1∧";
    wires[3].end = "R1∨";
    NodeList nodes = {{"kept"}};
    appendWireNodes(wires, nodes);
    EXPECT_EQ(nodes, (NodeList{{"kept"}, {"R1∧", "L1∨"}, {"电源1∧", "R1∨"}}));
}

TEST(Netlist, MergeNodes) {
    struct Case {
        const char* what;
        NodeList nodes;
        NodeList expected;
    };
    // A node absorbs every later node sharing a name, appending only names it lacks, and the
    // absorbed node leaves the list. Duplicates inside a node are removed too, as the self-wire
    // case shows. Empty nodes share nothing and stay where they are.
    const std::vector<Case> cases = {
        {"disjoint nodes stay", {{"a", "b"}, {"c"}}, {{"a", "b"}, {"c"}}},
        {"later merges into earlier", {{"a", "b"}, {"c", "d"}, {"b", "e"}}, {{"a", "b", "e"}, {"c", "d"}}},
        {"chain through a later node",
         {{"a", "b"}, {"c", "d"}, {"b", "c"}},
         {{"a", "b", "c", "d"}}}, // absorbs node 3 first (shares b), then node 2 (shares c)
        {"lowest sharing node first", {{"x", "y"}, {"y", "z"}, {"x", "w"}}, {{"x", "y", "z", "w"}}},
        {"a wire from a terminal to itself", {{"a", "a"}, {"a", "b"}}, {{"a", "b"}}},
        {"duplicate wires", {{"a", "b"}, {"b", "a"}}, {{"a", "b"}}},
        {"empty nodes stay in place", {{}, {"a"}, {"a"}}, {{}, {"a"}}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.nodes;
        mergeNodes(nodes);
        EXPECT_EQ(nodes, c.expected) << c.what;
    }
}
