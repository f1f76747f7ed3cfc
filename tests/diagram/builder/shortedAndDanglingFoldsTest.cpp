/*
 * Tests two folds that work within one node. wrapShortedElement turns an element whose two ends
 * share a node into an "@" block that keeps only its ∧ entry. foldDanglingElements gathers a
 * node's dead-end elements into an "&" block placed where the first member stood. A wrapped block
 * counts as a dead end, so the two folds combine.
 */
#include "diagram/builder/shortedAndDanglingFolds.h"

#include "diagram/builder/builderFixture.h"

namespace {

TEST(WrapShortedElement, AnElementWithBothEndsInOneNodeHangsByItsUpperEnd) {
    Workspace w({{"A∧", "R∧", "R∨"}, {"A∨", "拟电源1∧"}});
    ASSERT_EQ(w.run(wrapShortedElement), 1);
    const VirtualElement& v = w.last();
    EXPECT_EQ(v.id, "拟组件2");
    EXPECT_EQ(v.marker, "@");
    EXPECT_EQ(v.members, TextList{"R∧"});
    EXPECT_EQ(v.sides, TextList{""});
    // "@" adds 0.25 to the width and 0.125 to the height.
    EXPECT_DOUBLE_EQ(v.width, 1.25);
    EXPECT_DOUBLE_EQ(v.height, 1.125);
    EXPECT_EQ(w.nodes, (NodeList{{"A∧", "拟组件2∧"}, {"A∨", "拟电源1∧"}}));
}

TEST(WrapShortedElement, WrapsEveryShortedElementInOneCallButNeverTheSupply) {
    Workspace w({{"拟电源1∧", "拟电源1∨", "Q∨", "Q∧"}, {"P∧", "B∧", "P∨"}});
    const std::string inner = w.add("-", {"C∧", "D∧"}, 2.0, 1.0);
    w.nodes.push_back({inner + "∧", inner + "∨"});
    ASSERT_EQ(w.run(wrapShortedElement), 1);
    // Numbered in the order the ids first appear; a block is wrapped with its own size.
    EXPECT_EQ(w.nodes, (NodeList{{"拟电源1∧", "拟电源1∨", "拟组件3∧"}, {"拟组件4∧", "B∧"}, {"拟组件5∧"}}));
    // Q comes as Q∨ then Q∧, yet the member is Q∧. The 2-by-1 inner block wraps to 2.25 by 1.125.
    EXPECT_EQ(w.table.at(3).members, TextList{"Q∧"});
    EXPECT_EQ(w.table.at(4).members, TextList{"P∧"});
    EXPECT_DOUBLE_EQ(w.table.at(5).width, 2.25);
    EXPECT_DOUBLE_EQ(w.table.at(5).height, 1.125);
    // Nothing is left to wrap after the first call.
    EXPECT_EQ(w.run(wrapShortedElement), 0);
}

TEST(FoldDanglingElements, DeadEndsOfOneNodeGoTogether) {
    Workspace w({{"A∧", "R1∧", "R2∨", "B∨"}, {"A∨", "B∧", "拟电源1∧"}, {"R1∨"}});
    // R1 is a dead end because R1∨ is alone; R2 is one because R2∧ is in no node. A and B reach
    // the other node. The width is 1 + 0.25 and the height is 1 + 1.
    ASSERT_EQ(w.run(foldDanglingElements), 1);
    const VirtualElement& v = w.last();
    EXPECT_EQ(v.marker, "&");
    EXPECT_EQ(v.members, (TextList{"R1∧", "R2∨"}));
    EXPECT_EQ(v.sides, TextList{""});
    EXPECT_DOUBLE_EQ(v.width, 1.25);
    EXPECT_DOUBLE_EQ(v.height, 2.0);
    // The far end that stood alone leaves its node empty; the node stays.
    EXPECT_EQ(w.nodes, (NodeList{{"A∧", "拟组件2∧", "B∨"}, {"A∨", "B∧", "拟电源1∧"}, {}}));
}

TEST(FoldDanglingElements, WidthKeepsTheEarlierOfNearlyEqualWidthsAndHeightsAdd) {
    struct Case {
        double blockWidth, blockHeight, width, height;
    };
    // First case: width 1 from R, kept over 1.00000005, plus 0.25; height 1 + 1.5. Second case:
    // 1.5 + 0.25 by 1 + 2.
    for (const Case c : {Case{1.00000005, 1.5, 1.25, 2.5}, Case{1.5, 2.0, 1.75, 3.0}}) {
        Workspace w(NodeList{});
        const std::string block = w.add("-", {"C∧", "D∧"}, c.blockWidth, c.blockHeight);
        w.nodes = {{"A∧", "R∧", block + "∧", "B∧"}, {"A∨", "B∨"}};
        ASSERT_EQ(w.run(foldDanglingElements), 1);
        EXPECT_EQ(w.last().members, (TextList{"R∧", block + "∧"}));
        EXPECT_DOUBLE_EQ(w.last().width, c.width);
        EXPECT_DOUBLE_EQ(w.last().height, c.height);
    }
}

TEST(FoldDanglingElements, LeavesNodesWithoutTwoGatherableDeadEnds) {
    const NodeList untouched[] = {
        {{"R1∧", "R2∧"}},                               // a node of two is never folded
        {{"A∧", "R1∧", "B∧"}, {"A∨", "B∨"}},            // one dead end only
        {{"A∧", "K○", "拟电源1∨", "B∧"}, {"A∨", "B∨"}}, // three-terminal and supply terminals
    };
    for (const auto& nodes : untouched) {
        Workspace w(nodes);
        EXPECT_EQ(w.run(foldDanglingElements), 0);
        EXPECT_EQ(w.nodes, nodes);
    }
}

TEST(FoldDanglingElements, AWrappedBlockIsADeadEndForALaterFold) {
    Workspace w({{"A∧", "S∧", "S∨", "R∧", "B∧"}, {"A∨", "B∨"}});
    ASSERT_EQ(w.run(wrapShortedElement), 1);
    // The width is max(1.25, 1) + 0.25 = 1.5, and the height is 1.125 + 1 = 2.125.
    ASSERT_EQ(w.run(foldDanglingElements), 1);
    EXPECT_EQ(w.last().members, (TextList{"拟组件2∧", "R∧"}));
    EXPECT_DOUBLE_EQ(w.last().width, 1.5);
    EXPECT_DOUBLE_EQ(w.last().height, 2.125);
    EXPECT_EQ(w.nodes, (NodeList{{"A∧", "拟组件3∧", "B∧"}, {"A∨", "B∨"}}));
}

} // namespace
