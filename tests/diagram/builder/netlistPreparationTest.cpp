/*
 * Tests the steps that turn a drawing into a node list: merging wired junctions into nodes,
 * renaming the halves of three-terminal parts, removing binding posts, keeping what the supply
 * reaches, and classifying terminals. It also tests the small helpers from builderHelpers.
 * junction and wire fill only the fields these steps read.
 */
#include "diagram/builder/netlistPreparation.h"

#include "diagram/common/builderHelpers.h"

#include <gtest/gtest.h>

namespace {

JunctionRecord junction(std::vector<int> starting, std::vector<int> ending, TextList terminals) {
    JunctionRecord j;
    j.wiresStarting = std::move(starting);
    j.wiresEnding = std::move(ending);
    j.terminals = std::move(terminals);
    return j;
}

WireRecord wire(int id) {
    WireRecord w;
    w.id = id;
    return w;
}

TEST(MergeDrawingJunctions, OneNodePerGroupOfJunctionsJoinedByWires) {
    // Wires 1 and 2 chain junctions A-B-C; wire 3 joins D-E; F is touched by no wire.
    std::vector<JunctionRecord> junctions = {
        junction({1}, {}, {"电源1∧"}),  junction({3}, {}, {"电灯1∧"}),
        junction({2}, {1}, {"电阻1∧"}), junction({}, {2}, {"开关1∨", "电铃1∧"}),
        junction({}, {3}, {"电源1∨"}),  junction({}, {}, {"电阻1∨", "电灯1∨"}),
    };
    NodeList nodes;
    mergeDrawingJunctions({wire(1), wire(2), wire(3)}, junctions, nodes);
    EXPECT_EQ(
        nodes,
        (NodeList{{"电源1∧", "电阻1∧", "开关1∨", "电铃1∧"}, {"电灯1∧", "电源1∨"}, {"电阻1∨", "电灯1∨"}}));
    // Junctions are merged in place, one record per group. The first record holds all its
    // junctions' wire ids: starting {1} and {2}, ending {1} and {2}.
    ASSERT_EQ(junctions.size(), 3u);
    EXPECT_EQ(junctions[0].wiresStarting, (std::vector<int>{1, 2}));
    EXPECT_EQ(junctions[0].wiresEnding, (std::vector<int>{1, 2}));
}

TEST(MergeDrawingJunctions, AJunctionOfWiresOnlyGivesAnEmptyNode) {
    std::vector<JunctionRecord> junctions = {junction({1}, {}, {}), junction({}, {1}, {})};
    NodeList nodes;
    mergeDrawingJunctions({wire(1)}, junctions, nodes);
    // A group without terminals still gives a node, an empty one.
    EXPECT_EQ(nodes, (NodeList{{}}));
}

TEST(IntListContains, FindsAnyPosition) {
    EXPECT_EQ(intListContains({}, 1), 0);
    EXPECT_EQ(intListContains({4, 7}, 7), 1);
    EXPECT_EQ(intListContains({4, 7}, 5), 0);
}

TEST(RenameToThreeTerminalMarks, HalvesBecomeOneElementWithThreeMarks) {
    Node node{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "双掷开关2左∨", "电灯1∧", "X左∧Y"};
    renameToThreeTerminalMarks(node);
    // The left half's ∧ becomes ○, the left ∨ and right ∧ both become ◎, and the right ∨ becomes
    // ●. The mark is replaced wherever it occurs in the text, as "X左∧Y" shows.
    EXPECT_EQ(node, (Node{"变阻器1○", "变阻器1◎", "变阻器1◎", "变阻器1●", "双掷开关2◎", "电灯1∧", "X○Y"}));
}

TEST(RemoveBindingPosts, APostIsOnePointAndLeavesNoEntry) {
    struct Case {
        const char* name;
        NodeList in, out;
    };
    // Each post's entries disappear, and the nodes at its two terminals merge into one. This
    // carries along a chain of posts, and nodes left empty are dropped.
    const Case cases[] = {
        {"entries go, emptied nodes are dropped",
         {{"电源1∧", "接线柱1∧", "电灯1∧"}, {"接线柱1∨", "接线柱2∧"}, {"电灯1∨"}},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨"}}},
        {"the nodes at a post's two terminals are one",
         {{"电源1∧", "开关1∧"}, {"开关1∨", "接线柱1∧"}, {"接线柱1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}},
         {{"电源1∧", "开关1∧"}, {"开关1∨", "电灯1∧"}, {"电灯1∨", "电源1∨"}}},
        {"a chain of posts joins its ends",
         {{"电灯1∨", "接线柱1∨"}, {"接线柱2∧", "电源1∨"}, {"接线柱1∧", "接线柱2∨"}},
         {{"电灯1∨", "电源1∨"}}},
        {"a post wired to itself", {{"接线柱1∧", "接线柱1∨"}, {"电灯1∧", "电源1∧"}}, {{"电灯1∧", "电源1∧"}}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        removeBindingPosts(nodes);
        EXPECT_EQ(nodes, c.out) << c.name;
    }
}

TEST(KeepPowerConnectedPart, KeepsWhatTheSupplyReachesInTheOrderReached) {
    struct Case {
        const char* name;
        NodeList in, out;
    };
    const Case cases[] = {
        {"no supply terminal", {{"电灯1∧", "电阻1∧"}}, {}},
        // 电灯1 is reached in the same sweep, so the later node holding 电灯1∨ comes along at once.
        {"reached in one sweep",
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}, {"电铃1∧", "电铃1∨"}},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}}},
        // The node of 电灯1∨ comes before 电灯1 is reached: it is taken in the next sweep.
        {"reached in the next sweep",
         {{"电灯1∨", "电阻1∧"}, {"电源1∧", "电灯1∧"}},
         {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电阻1∧"}}},
        {"a three-terminal part counts as one element",
         {{"变阻器1●", "电灯2∧"}, {"电源1∧", "变阻器1○"}},
         {{"电源1∧", "变阻器1○"}, {"变阻器1●", "电灯2∧"}}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        keepPowerConnectedPart(nodes);
        EXPECT_EQ(nodes, c.out) << c.name;
    }
}

TEST(ClassifyTerminal, TellsDeadEndsFromJoinedEnds) {
    const NodeList joined{{"电灯1∧", "电源1∧"}, {"电阻1∨", "电源1∨", "电灯1∨"}};
    const NodeList alone{{"电灯1∧", "电源1∧"}, {"电阻1∨"}};
    // The result depends on the other end of the element. It is 2 if that end shares a node with
    // other entries, 1 if it is alone or in no node, and 3 for a three-terminal mark.
    EXPECT_EQ(classifyTerminal(joined, "电阻1∧"), 2);
    EXPECT_EQ(classifyTerminal(alone, "电阻1∧"), 1);
    EXPECT_EQ(classifyTerminal(alone, "电铃1∧"), 1); // far end in no node
    EXPECT_EQ(classifyTerminal(joined, "变阻器1○"), 3);
}

TEST(BuilderHelpers, NodeEntries) {
    // In a two-entry node this returns the entry that is not the given one. If the given entry is
    // absent, the first entry is returned.
    EXPECT_EQ(otherNodeEntry("A∧", {"A∧", "B∧"}), "B∧");
    EXPECT_EQ(otherNodeEntry("B∧", {"A∧", "B∧"}), "A∧");
    EXPECT_EQ(otherNodeEntry("A∧", {"C∧", "D∧"}), "C∧");
    // The result is "" unless both a and b are present. In the last case "d" is returned, not the
    // earlier "c".
    EXPECT_EQ(thirdEntryOfNode("a", "b", {"a", "b"}), "");
    EXPECT_EQ(thirdEntryOfNode("a", "b", {"a", "c"}), "");
    EXPECT_EQ(thirdEntryOfNode("a", "b", {"c", "a", "d", "b", ""}), "d");
    EXPECT_EQ(nodeTouchesThreeTerminal({"R∧", "K◎"}, "K"), 1);
    // The whole name before the mark must match.
    EXPECT_EQ(nodeTouchesThreeTerminal({"R∧", "KK◎"}, "K"), 0);
    TextList names{"K"};
    // Names are appended in the order met, each only once.
    collectThreeTerminalNames({{"R∧", "K2●"}, {"K○", "K2◎", "R∨"}}, names);
    EXPECT_EQ(names, (TextList{"K", "K2"}));
}

TEST(BuilderHelpers, MaxOfFiveKeepsTheEarlierOfNearlyEqualValues) {
    // A value within 5e-8 of the running maximum keeps the earlier value, while 2e-7 more counts
    // as larger.
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.00000005, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(maxOfFive(1.0, 1.0000002), 1.0000002);
    EXPECT_DOUBLE_EQ(maxOfFive(0.5, 2.0, 3.0, 1.0, 3.00000001), 3.0);
    EXPECT_DOUBLE_EQ(maxOfFive(-1.0, -2.0), 0.0); // absent values take part as 0
}

TEST(BuilderHelpers, RewriteNodesTakesTheFirstMatchAndNeverChains) {
    NodeList nodes{{"A∧", "B∧", "C∧"}, {"B∨"}};
    // Pairs are tried in order and the first match wins. A target of "" deletes the entry. A
    // rewritten entry is never matched again, so A∧ becomes B∧ and stays, and the deletion never
    // turns into X.
    rewriteNodes(nodes, {{"A∧", "B∧"}, {"B∧", ""}, {"", "X"}, {"B∨", "A∧"}, {"B∨", "never"}});
    EXPECT_EQ(nodes, (NodeList{{"B∧", "C∧"}, {"A∧"}}));
}

} // namespace
