/*
 * Checks foldThreeTerminalCouples. It folds three-terminal elements whose ◎, ○ and ● ends share
 * nodes pairwise into one block, and renames those terminals 拟组件N◎/○/●. Workspace starts with the
 * supply at position 1 and counter 1, so the first block is 拟组件2, and run checks the table's rules
 * after each pass. Groups grow one element per block. A group joined crossed is mirrored in place
 * in the table. A group whose terminals stand alone becomes a two-terminal block.
 */
#include "diagram/builder/coupleFolds.h"

#include "diagram/builder/builderFixture.h"

namespace {

TEST(FoldThreeTerminalCouples, TwoElementsSideBySideBecomeAGroup) {
    struct Case {
        const char* name;
        NodeList in;
        // Each member is the terminal of an element that shares the first element's ○ node, so the
        // crossed case gives K2●.
        TextList members;
    };
    const Case cases[] = {
        {"straight", {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●", "C∧"}}, {"K1○", "K2○"}},
        {"crossed", {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2●", "B∧"}, {"K1●", "K2○", "C∧"}}, {"K1○", "K2●"}},
    };
    for (const auto& c : cases) {
        Workspace w(c.in);
        ASSERT_EQ(w.run(foldThreeTerminalCouples), 1) << c.name;
        ASSERT_EQ(w.table.count(), 2) << c.name;
        const VirtualElement& g = w.last();
        EXPECT_EQ(g.marker, "≡") << c.name;
        EXPECT_EQ(g.members, c.members) << c.name;
        EXPECT_EQ(g.sides, TextList{""}) << c.name;
        // Two elements give 2.5 by 2.25. Three give 3.5 by 3.25 and four give 4.5 by 4.25, so each
        // further element adds 1 to both.
        EXPECT_DOUBLE_EQ(g.width, 2.5) << c.name;
        EXPECT_DOUBLE_EQ(g.height, 2.25) << c.name;
        EXPECT_EQ(w.nodes, (NodeList{{"拟组件2◎", "A∧"}, {"拟组件2○", "B∧"}, {"拟组件2●", "C∧"}})) << c.name;
    }
}

TEST(FoldThreeTerminalCouples, AGroupGrowsByOneElementAtATimeInNameOrder) {
    struct Case {
        NodeList in;
        TextList members;
    };
    const Case cases[] = {
        {{{"R1◎", "R2◎", "R3◎", "A∧"}, {"R1○", "R2○", "R3○", "B∧"}, {"R1●", "R2●", "R3●", "C∧"}},
         {"R1○", "R2○", "R3○"}},
        {{{"R3◎", "R1◎", "R2◎", "A∧"}, {"R3○", "R1○", "R2○", "B∧"}, {"R3●", "R1●", "R2●", "C∧"}},
         {"R3○", "R1○", "R2○"}},
    };
    for (const auto& c : cases) {
        Workspace w(c.in);
        ASSERT_EQ(w.run(foldThreeTerminalCouples), 1);
        ASSERT_EQ(w.table.count(), 3);
        // Block 2 holds the first two elements in node order and block 3 adds the third. In the
        // second case that order is R3, R1, and only 拟组件3 is left in the nodes.
        EXPECT_EQ(w.table.at(2).members, TextList(c.members.begin(), c.members.begin() + 2));
        EXPECT_EQ(w.last().members, c.members);
        EXPECT_DOUBLE_EQ(w.last().width, 3.5);
        EXPECT_DOUBLE_EQ(w.last().height, 3.25);
        EXPECT_EQ(w.nodes, (NodeList{{"拟组件3◎", "A∧"}, {"拟组件3○", "B∧"}, {"拟组件3●", "C∧"}}));
    }
}

TEST(FoldThreeTerminalCouples, TwoGroupsJoinedCrossedMirrorTheSecondInTheTable) {
    Workspace w(NodeList{});
    const std::string g1 = w.add("≡", {"K1○", "K2○"}, 2.5, 2.25);
    const std::string g2 = w.add("≡", {"K3○", "K4●"}, 2.5, 2.25);
    w.nodes = {{g1 + "◎", g2 + "◎", "A∧"}, {g1 + "○", g2 + "●", "B∧"}, {g1 + "●", g2 + "○", "C∧"}};
    ASSERT_EQ(w.run(foldThreeTerminalCouples), 1);
    // g2 meets g1 crossed, so record 3 is rewritten with ○ and ● swapped. The new block lists all
    // four underlying members rather than the two group ids.
    EXPECT_EQ(w.table.at(3).members, (TextList{"K3●", "K4○"}));
    EXPECT_EQ(w.last().members, (TextList{"K1○", "K2○", "K3●", "K4○"}));
    EXPECT_DOUBLE_EQ(w.last().width, 4.5);
    EXPECT_DOUBLE_EQ(w.last().height, 4.25);
}

TEST(FoldThreeTerminalCouples, AGroupJoinsARealElementOnEitherSide) {
    // real + group: the group's members follow, mirrored in the table when crossed.
    Workspace w(NodeList{});
    const std::string g = w.add("≡", {"K1○", "K2●"}, 2.5, 2.25);
    w.nodes = {{"K0◎", g + "◎", "A∧"}, {"K0○", g + "●", "B∧"}, {"K0●", g + "○", "C∧"}};
    ASSERT_EQ(w.run(foldThreeTerminalCouples), 1);
    // The group's ● shares K0's ○, so the group record is mirrored before its members are copied
    // after K0○.
    EXPECT_EQ(w.table.at(2).members, (TextList{"K1●", "K2○"}));
    EXPECT_EQ(w.last().members, (TextList{"K0○", "K1●", "K2○"}));
    EXPECT_DOUBLE_EQ(w.last().width, 3.5);
    EXPECT_DOUBLE_EQ(w.last().height, 3.25);
    EXPECT_EQ(w.nodes, (NodeList{{"拟组件3◎", "A∧"}, {"拟组件3○", "B∧"}, {"拟组件3●", "C∧"}}));
}

TEST(FoldThreeTerminalCouples, AnotherThreeTerminalBlockJoinsAsOneMember) {
    Workspace w(NodeList{});
    const std::string x = w.add("┿", {"R○", "Q∧"}, 1.5, 2.0, {"左"});
    w.nodes = {{x + "◎", "K◎", "A∧"}, {x + "○", "K○", "B∧"}, {x + "●", "K●", "C∧"}};
    ASSERT_EQ(w.run(foldThreeTerminalCouples), 1);
    // A block not marked ≡ joins under its own ○ terminal, and its record at position 2 is left as
    // it was.
    EXPECT_EQ(w.last().members, (TextList{x + "○", "K○"}));
    EXPECT_DOUBLE_EQ(w.last().width, 2.5);
    EXPECT_EQ(w.table.at(2).members, (TextList{"R○", "Q∧"}));
}

TEST(FoldThreeTerminalCouples, NothingFoldsWithoutACouple) {
    // The common points are apart, or only ◎ and ○ are shared, or there is a single element. In
    // each case the pass reports 0 and leaves the nodes as given.
    const NodeList unchanged[] = {
        {{"K1◎", "A∧"}, {"K2◎", "B∧"}, {"K1○", "K2○"}, {"K1●", "K2●"}}, // common points apart
        {{"K1◎", "K2◎"}, {"K1○", "K2○"}, {"K1●", "A∧"}, {"K2●", "B∧"}}, // one pair of ends only
        {{"K1◎", "A∧"}, {"K1○", "B∧"}, {"K1●", "C∧"}},                  // one element
    };
    for (const auto& nodes : unchanged) {
        Workspace w(nodes);
        EXPECT_EQ(w.run(foldThreeTerminalCouples), 0);
        EXPECT_EQ(w.nodes, nodes);
    }
}

TEST(FoldThreeTerminalCouples, AGroupWithLoneTerminalsBecomesTwoTerminal) {
    const std::string n = "拟组件2";
    struct Case {
        const char* name;
        NodeList in;
        std::string kind, side;
        double width, height;
        NodeList out;
    };
    // The cases give the following shapes. A node holding only the group's terminals is emptied,
    // and the remaining wired terminals become ∧ then ∨ in node order. Width is 2.75 by 2.375 when
    // ◎ stays wired and an end is lone, and 2.5 by 2.25 otherwise. With all three lone, the block
    // keeps ≡, an empty side and its three marks.
    const Case cases[] = {
        {"◎ alone",
         {{"K1◎", "K2◎"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●", "C∧"}},
         "\\",
         "左",
         2.5,
         2.25,
         {{}, {n + "∧", "B∧"}, {n + "∨", "C∧"}}},
        {"○ alone",
         {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○"}, {"K1●", "K2●", "C∧"}},
         "/",
         "左",
         2.75,
         2.375,
         {{n + "∧", "A∧"}, {}, {n + "∨", "C∧"}}},
        {"● alone",
         {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●"}},
         "/",
         "右",
         2.75,
         2.375,
         {{n + "∧", "A∧"}, {n + "∨", "B∧"}, {}}},
        {"◎ and ○ alone",
         {{"K1◎", "K2◎"}, {"K1○", "K2○"}, {"K1●", "K2●", "C∧"}},
         "∴",
         "右",
         2.5,
         2.25,
         {{}, {}, {n + "∧", "C∧"}}},
        {"◎ and ● alone",
         {{"K1◎", "K2◎"}, {"K1○", "K2○", "B∧"}, {"K1●", "K2●"}},
         "∴",
         "左",
         2.5,
         2.25,
         {{}, {n + "∧", "B∧"}, {}}},
        {"○ and ● alone",
         {{"K1◎", "K2◎", "A∧"}, {"K1○", "K2○"}, {"K1●", "K2●"}},
         "∵",
         "左",
         2.75,
         2.375,
         {{n + "∧", "A∧"}, {}, {}}},
        {"all alone",
         {{"K1◎", "K2◎"}, {"K1○", "K2○"}, {"K1●", "K2●"}},
         "≡",
         "",
         2.5,
         2.25,
         {{n + "◎"}, {n + "○"}, {n + "●"}}},
    };
    for (const auto& c : cases) {
        Workspace w(c.in);
        ASSERT_EQ(w.run(foldThreeTerminalCouples), 1) << c.name;
        EXPECT_EQ(w.last().marker, c.kind) << c.name;
        EXPECT_EQ(w.last().sides, TextList{c.side}) << c.name;
        EXPECT_EQ(w.last().members, (TextList{"K1○", "K2○"})) << c.name;
        EXPECT_DOUBLE_EQ(w.last().width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(w.last().height, c.height) << c.name;
        EXPECT_EQ(w.nodes, c.out) << c.name;
    }
}

} // namespace
