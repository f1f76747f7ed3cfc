/*
 * Tests the folds that replace a group of elements in the node list with one new block appended to
 * the virtual element table: series pairs, parallel branches and five-arm bridges, plus the
 * pruning of elements that hang by one end. Each fold takes the nodes, the mode, the table and the
 * block counter, and returns 1 if it changed something and 0 if it did nothing. FoldState seeds
 * the table so that entry N is 拟组件N, with the supply at entry 1. The last test runs the folds in
 * rounds until none of them changes anything.
 */
#include "diagram/builder/folds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The diagram's working state: "拟电源1" at place 1, then blocks of the given sizes.
struct FoldState {
    NodeList nodes;
    VirtualElementTable table;
    // Number of the last table entry. It is 1 after the supply and goes up once per block, so
    // blockSizes {{2.5, 3.0}} registers 拟组件2 and leaves 2 here. A fold names its new block by
    // raising it again.
    int counter = 0;

    explicit FoldState(NodeList n, std::vector<std::pair<double, double>> blockSizes = {})
        : nodes(std::move(n)) {
        VirtualElement power;
        power.id = "拟电源1";
        power.marker = "*";
        table.append(power);
        counter = 1;
        for (auto [w, h] : blockSizes) {
            VirtualElement v;
            v.id = "拟组件" + std::to_string(++counter);
            v.marker = "-";
            v.width = w;
            v.height = h;
            table.append(v);
        }
    }
};

using Fold = int (*)(NodeList&, int, VirtualElementTable&, int&);

struct FoldCase {
    const char* what;
    NodeList nodes;
    std::vector<std::pair<double, double>> blockSizes;
    NodeList expectedNodes;
    TextList expectedMembers;
    double width;
    double height;
};

// Runs a fold that must succeed and checks the new block and the rewritten nodes.
void expectFold(Fold fold, const char* marker, const FoldCase& c) {
    FoldState s(c.nodes, c.blockSizes);
    const int before = s.counter;
    // ASSERT ends the case at once, because after a failed fold table.last() would be an old entry
    // and the checks below would mislead.
    ASSERT_EQ(fold(s.nodes, kDiagramMode, s.table, s.counter), 1) << c.what;
    ASSERT_EQ(s.counter, before + 1) << c.what;
    ASSERT_EQ(s.table.count(), s.counter) << c.what;
    const VirtualElement& block = s.table.last();
    EXPECT_EQ(block.id, "拟组件" + std::to_string(s.counter)) << c.what;
    EXPECT_EQ(block.marker, marker) << c.what;
    EXPECT_EQ(block.members, c.expectedMembers) << c.what;
    EXPECT_EQ(block.sides, TextList{""}) << c.what;
    EXPECT_DOUBLE_EQ(block.resistance, 0.0) << c.what;
    EXPECT_DOUBLE_EQ(block.width, c.width) << c.what;
    EXPECT_DOUBLE_EQ(block.height, c.height) << c.what;
    EXPECT_EQ(s.nodes, c.expectedNodes) << c.what;
}

// Runs a fold that must find nothing and leave everything as it was.
void expectNoFold(Fold fold, const char* what, const NodeList& nodes, int mode = kDiagramMode) {
    FoldState s(nodes);
    EXPECT_EQ(fold(s.nodes, mode, s.table, s.counter), 0) << what;
    EXPECT_EQ(s.nodes, nodes) << what;
    EXPECT_EQ(s.counter, 1) << what;
    EXPECT_EQ(s.table.count(), 1) << what;
}

} // namespace

TEST(Folds, SeriesJoinsTheTwoElementsOfATwoEntryNode) {
    // The first entry of the two-entry joining node sets the orientation: that element's far end
    // becomes the block's ∧, and each member is named by its end facing that ∧. In the first case,
    // node {L1∨, R1∧} puts 拟组件2∧ in place of L1∧ and gives members L1∧ and R1∧, sized 1 + 1 by
    // max(1, 1). In the last case the joining node is the only node, so dropping it leaves
    // nothing. Of the heights 1.0 and 1.00000005, the earlier one wins.
    const std::vector<FoldCase> cases = {
        {"series ring with the supply",
         {{"拟电源1∧", "L1∧"}, {"L1∨", "R1∧"}, {"R1∨", "拟电源1∨"}},
         {},
         {{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}},
         {"L1∧", "R1∧"},
         2.0,
         1.0},
        {"members named by their end toward the block's ∧",
         {{"X∧", "Y∧", "R1∨"}, {"R1∧", "L1∨"}, {"L1∧", "X∨", "Y∨"}},
         {},
         {{"X∧", "Y∧", "拟组件2∧"}, {"拟组件2∨", "X∨", "Y∨"}},
         {"R1∨", "L1∨"},
         2.0,
         1.0},
        {"widths add, the taller height wins",
         {{"A∧", "B∧", "拟组件2∨"}, {"拟组件2∧", "R1∧"}, {"R1∨", "A∨", "B∨"}},
         {{2.5, 3.0}},
         {{"A∧", "B∧", "拟组件3∧"}, {"拟组件3∨", "A∨", "B∨"}},
         {"拟组件2∨", "R1∧"},
         3.5,
         3.0},
        {"of nearly equal heights the first",
         {{"R1∧", "拟组件2∧"}},
         {{1.0, 1.00000005}},
         {},
         {"R1∨", "拟组件2∧"},
         2.0,
         1.0},
    };
    for (const auto& c : cases)
        expectFold(reduceSeries, "-", c);
}

// A series fold needs a node of exactly two marked entries from two different elements, with no
// supply entry. In the first case, both nodes of two entries hold a supply end.
TEST(Folds, SeriesRefusals) {
    expectNoFold(reduceSeries, "the virtual supply is never absorbed",
                 {{"拟电源1∧", "R1∧"}, {"R1∨", "拟电源1∨"}});
    expectNoFold(reduceSeries, "one element's two ends", {{"R1∧", "R1∨"}});
    expectNoFold(reduceSeries, "a three-terminal end", {{"变阻器1○", "R1∧"}});
    expectNoFold(reduceSeries, "three entries", {{"R1∧", "L1∧", "M1∧"}});
    expectNoFold(reduceSeries, "one entry", {{"R1∧"}, {}});
    expectNoFold(reduceSeries, "a text without mark", {{"R1", "L1∧"}});
    expectNoFold(reduceSeries, "another mode", {{"L1∨", "R1∧"}}, 1);
}

TEST(Folds, ParallelJoinsElementsBetweenTheSameTwoNodes) {
    // Elements other than the supply whose two ends lie in the same pair of nodes are joined. The
    // block takes the first member's place in each node, and the other members' entries are
    // removed. The width is the widest member plus 0.5 and the height is the sum: 1.5 by 3 in the
    // first case. In the third case the widest of 1, 2.0 and 2.00000005 is the earlier 2.0, which
    // gives 2.5 by 1 + 1.5 + 1.
    const std::vector<FoldCase> cases = {
        {"three members named in the first node, any mark",
         {{"拟电源1∧", "R1∧", "R2∨", "R3∧"}, {"拟电源1∨", "R1∨", "R2∧", "R3∨"}},
         {},
         {{"拟电源1∧", "拟组件2∧"}, {"拟电源1∨", "拟组件2∨"}},
         {"R1∧", "R2∨", "R3∧"},
         1.5,
         3.0},
        {"a lone branch is passed over",
         {{"拟电源1∧", "R1∧", "R2∧", "R3∧"}, {"R1∨", "X∧"}, {"R2∨", "R3∨", "X∨"}},
         {},
         {{"拟电源1∧", "R1∧", "拟组件2∧"}, {"R1∨", "X∧"}, {"拟组件2∨", "X∨"}},
         {"R2∧", "R3∧"},
         1.5,
         2.0},
        {"widest member plus a half, heights summed",
         {{"R1∧", "拟组件2∧", "拟组件3∧"}, {"R1∨", "拟组件2∨", "拟组件3∨"}},
         {{2.0, 1.5}, {2.00000005, 1.0}},
         {{"拟组件4∧"}, {"拟组件4∨"}},
         {"R1∧", "拟组件2∧", "拟组件3∧"},
         2.5,
         3.5},
    };
    for (const auto& c : cases)
        expectFold(reduceParallel, "|", c);
}

// A group needs at least two elements besides the supply, each with its two ends in different
// nodes. R1 and R2, shorted inside one node, both fail this test.
TEST(Folds, ParallelRefusals) {
    expectNoFold(reduceParallel, "the supply beside one element", {{"拟电源1∧", "R1∧"}, {"拟电源1∨", "R1∨"}});
    expectNoFold(reduceParallel, "a shorted element is no branch", {{"R1∧", "R1∨", "R2∧", "R2∨"}});
    expectNoFold(reduceParallel, "three-terminal ends", {{"K1○", "K2○"}, {"K1●", "K2●"}});
    expectNoFold(reduceParallel, "different far nodes", {{"R1∧", "R2∧"}, {"R1∨"}, {"R2∨"}});
    expectNoFold(reduceParallel, "another mode", {{"R1∧", "R2∧"}, {"R1∨", "R2∨"}}, 0);
}

TEST(Folds, BridgeFoldsFiveArmsBetweenTwoOuterNodes) {
    // Two outer nodes and two middle nodes, each middle node joined to both outer nodes and to the
    // other middle node. For each middle node in turn, the members list its arm toward the node
    // where the block's ∧ lands, then its other arm, with the bridge between the two pairs. Each
    // member is named by its end on the ∧ side. In the second case the ∧ lands in the supply's ∨
    // node. Unit arms give 3.75 by 3.
    const std::vector<FoldCase> cases = {
        {"upper arms, bridge, lower arms",
         {{"拟电源1∧", "R1∧", "R4∧"},
          {"R1∨", "R2∧", "R3∧"},
          {"R3∨", "R4∨", "R5∧"},
          {"R2∨", "R5∨", "拟电源1∨"}},
         {},
         {{"拟电源1∧", "拟组件2∧"}, {"拟组件2∨", "拟电源1∨"}},
         {"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"},
         3.75,
         3.0},
        {"the first other arm of the top node fixes the ∧ side",
         {{"R1∧", "R4∧", "拟电源1∧"},
          {"R3∧", "R2∧", "R1∨"},
          {"R5∧", "R4∨", "R3∨"},
          {"R2∨", "R5∨", "拟电源1∨"}},
         {},
         {{"拟组件2∨", "拟电源1∧"}, {"拟组件2∧", "拟电源1∨"}},
         {"R2∨", "R1∨", "R3∧", "R5∨", "R4∨"},
         3.75,
         3.0},
        {"sizes from the columns and rows of the drawing",
         {{"拟电源1∧", "拟组件2∧", "R4∧"},
          {"拟组件2∨", "R2∧", "拟组件4∧"},
          {"拟组件4∨", "R4∨", "拟组件3∧"},
          {"R2∨", "拟组件3∨", "拟电源1∨"}},
         {{2.0, 2.0}, {1.5, 1.0}, {1.0, 3.0}},
         {{"拟电源1∧", "拟组件5∧"}, {"拟组件5∨", "拟电源1∨"}},
         {"拟组件2∧", "R2∧", "拟组件4∧", "R4∧", "拟组件3∧"},
         2.0 + 1.0 + 1.5 + 0.75,
         2.0 + 3.0 + 1.0},
    };
    // The third case's sums read as columns and rows. The width is the wider of 拟组件2 and R2 (2.0),
    // plus the bridge (1.0), plus the wider of R4 and 拟组件3 (1.5), plus 0.75. The height is the
    // taller of 拟组件2 and R4 (2.0), plus the bridge (3.0), plus the taller of R2 and 拟组件3 (1.0).
    for (const auto& c : cases)
        expectFold(reduceBridge, "#", c);
}

// No fold happens when a middle node holds more than arm ends, when the supply is an arm, or when
// both outer nodes are the same node.
TEST(Folds, BridgeRefusals) {
    expectNoFold(reduceBridge, "a middle node leads elsewhere",
                 {{"拟电源1∧", "R1∧", "R4∧"},
                  {"R1∨", "R2∧", "R3∧", "X∧"},
                  {"R3∨", "R4∨", "R5∧"},
                  {"R2∨", "R5∨", "拟电源1∨"}});
    expectNoFold(reduceBridge, "the supply as an arm",
                 {{"R1∧", "R4∧"}, {"R1∨", "拟电源1∧", "R3∧"}, {"R3∨", "R4∨", "R5∧"}, {"拟电源1∨", "R5∨"}});
    expectNoFold(reduceBridge, "outer arms meet in one node",
                 {{"R1∧", "R2∨", "R4∧", "R5∨"}, {"R1∨", "R2∧", "R3∧"}, {"R3∨", "R4∨", "R5∧"}});
    expectNoFold(reduceBridge, "another mode",
                 {{"A∧", "R1∧", "R4∧"}, {"R1∨", "R2∧", "R3∧"}, {"R3∨", "R4∨", "R5∧"}, {"R2∨", "R5∨", "A∨"}},
                 1);
}

TEST(Folds, PruneDropsElementsHangingByOneEnd) {
    struct Case {
        const char* what;
        NodeList nodes;
        int result;
        NodeList expectedNodes;
        std::vector<FloatingPart> expectedFloating;
    };
    // An element is recorded by the end found in the nodes. If both ends are found, it is recorded
    // by the end that shares its node with other entries: in the fourth case R1∨ is recorded, and
    // R1∧'s emptied node is dropped. Dropping only empty nodes still returns 1, while a lone
    // supply end does not count.
    const std::vector<Case> cases = {
        {"a lamp on one supply terminal",
         {{"拟电源1∧", "电灯1∧"}},
         1,
         {{"拟电源1∧"}},
         {{"电灯1∧", 1.0, 1.0}}},
        {"in order of first appearance, with the present end and the block's size",
         {{"拟电源1∧", "拟组件2∨", "R1∧", "Q∧"}, {"Q∨", "变阻器1○"}},
         1,
         {{"拟电源1∧", "Q∧"}, {"Q∨", "变阻器1○"}},
         {{"拟组件2∨", 2.5, 3.0}, {"R1∧", 1.0, 1.0}}},
        {"a node left empty goes",
         {{"R1∨"}, {"拟电源1∧", "拟电源1∨"}},
         1,
         {{"拟电源1∧", "拟电源1∨"}},
         {{"R1∨", 1.0, 1.0}}},
        {"an end alone in its node is as free as one in none",
         {{"R1∧"}, {"拟电源1∧", "R1∨", "拟电源1∨"}},
         1,
         {{"拟电源1∧", "拟电源1∨"}},
         {{"R1∨", 1.0, 1.0}}},
        {"empty nodes alone", {{}, {"拟电源1∧", "拟电源1∨"}, {}}, 1, {{"拟电源1∧", "拟电源1∨"}}, {}},
        {"the virtual supply stays", {{"拟电源1∧"}}, 0, {{"拟电源1∧"}}, {}},
        {"nothing hangs",
         {{"拟电源1∧", "R1∧"}, {"R1∨", "拟电源1∨"}},
         0,
         {{"拟电源1∧", "R1∧"}, {"R1∨", "拟电源1∨"}},
         {}},
    };
    for (const auto& c : cases) {
        // The block 拟組件2 is 2.5 by 3, so a pruned block reports its table size. floating starts
        // with one entry to show that pruning appends; that entry is erased before the comparison.
        FoldState s(c.nodes, {{2.5, 3.0}});
        std::vector<FloatingPart> floating = {{"earlier∧", 1.0, 1.0}};
        EXPECT_EQ(pruneDanglingElements(s.nodes, kDiagramMode, s.table, s.counter, floating), c.result)
            << c.what;
        EXPECT_EQ(s.nodes, c.expectedNodes) << c.what;
        floating.erase(floating.begin());
        EXPECT_EQ(floating, c.expectedFloating) << c.what;
        EXPECT_EQ(s.counter, 2) << c.what;
    }
}

TEST(Folds, RoundsOfFoldsLeaveTheSupplyAndOneBlock) {
    // A bridge in series with two resistors, and a lamp hanging from the supply's node; folded as
    // the diagram's loop does: series and parallel each round, pruning and the bridge only when
    // nothing else changed.
    FoldState s({{"拟电源1∧", "R1∧", "R4∧", "L1∧"},
                 {"R1∨", "R2∧", "R3∧"},
                 {"R3∨", "R4∨", "R5∧"},
                 {"R2∨", "R5∨", "R6∧"},
                 {"R6∨", "R7∧"},
                 {"R7∨", "拟电源1∨"}});
    std::vector<FloatingPart> floating;
    // Round 1: series folds {R6∨, R7∧} into 拟组件2, sized 2 by 1. Round 2: only pruning acts,
    // removing L1∧. Round 3: the bridge folds into 拟组件3, sized 3.75 by 3, whose ∨ meets 拟组件2∧.
    // Round 4: series makes 拟组件4, 3.75 + 2 = 5.75 wide and max(3, 1) high. Round 5 changes nothing
    // and breaks out; the 20 only caps the loop.
    for (int round = 0; round < 20; ++round) {
        int changed = reduceSeries(s.nodes, kDiagramMode, s.table, s.counter);
        changed |= reduceParallel(s.nodes, kDiagramMode, s.table, s.counter);
        if (!changed) changed = pruneDanglingElements(s.nodes, kDiagramMode, s.table, s.counter, floating);
        if (!changed) changed = reduceBridge(s.nodes, kDiagramMode, s.table, s.counter);
        if (!changed) break;
    }
    EXPECT_EQ(s.nodes, (NodeList{{"拟电源1∧", "拟组件4∧"}, {"拟组件4∨", "拟电源1∨"}}));
    EXPECT_EQ(floating, (std::vector<FloatingPart>{{"L1∧", 1.0, 1.0}}));
    ASSERT_EQ(s.table.count(), 4);
    EXPECT_EQ(s.table.at(2).members, (TextList{"R6∧", "R7∧"}));
    EXPECT_EQ(s.table.at(3).marker, "#");
    EXPECT_EQ(s.table.at(4).members, (TextList{"拟组件3∧", "拟组件2∧"}));
    EXPECT_DOUBLE_EQ(s.table.at(4).width, 5.75);
    EXPECT_DOUBLE_EQ(s.table.at(4).height, 3.0);
}
