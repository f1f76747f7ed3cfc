/*
 * Checks foldElementAcrossThreeTerminal. Two-terminal elements spanning pairs of a three-terminal
 * R's ends fold with R into one block. Its marker names which pairs are spanned, its members start
 * with R○ and add one terminal of each spanning element, and its side is 左. R's terminals become
 * 拟组件3○/◎/● in the nodes.
 */
#include "diagram/builder/crossFolds.h"

#include "diagram/builder/builderFixture.h"

namespace {

// R is a rheostat whose terminals are wired on through A, B and C; the elements across it are
// e (○ to ●), d (○ to ◎) and c (◎ to ●). 拟组件2 is a block 3 wide and 2 high.
TEST(FoldElementAcrossThreeTerminal, EachCombinationOfCrossingElements) {
    struct Case {
        const char* name;
        NodeList in;
        std::string kind;
        TextList members;
        // Taken from the cases: e alone gives 1.5 by 2, and d or c alone gives 2.5 by 2.375. Any
        // two or three give a width of 3.5. Height is 4.375 when e is the 3 by 2 block 拟组件2,
        // against 3.375 with the plain element Q.
        double width, height;
    };
    const std::string b = "拟组件2";
    const Case cases[] = {
        {"e", {{"R○", "Q∧", "A∧"}, {"R◎", "B∧"}, {"R●", "Q∨", "C∧"}}, "┿", {"R○", "Q∧"}, 1.5, 2},
        {"e reversed", {{"R○", "Q∨", "A∧"}, {"R◎", "B∧"}, {"R●", "Q∧", "C∧"}}, "┿", {"R○", "Q∨"}, 1.5, 2},
        {"d", {{"R○", "D∧", "A∧"}, {"R◎", "D∨", "B∧"}, {"R●", "C∧"}}, "┾", {"R○", "D∧"}, 2.5, 2.375},
        {"c", {{"R○", "A∧"}, {"R◎", "L∧", "B∧"}, {"R●", "L∨", "C∧"}}, "╆", {"R○", "L∧"}, 2.5, 2.375},
        {"d and c",
         {{"R○", "D∧", "A∧"}, {"R◎", "D∨", "L∧", "B∧"}, {"R●", "L∨", "C∧"}},
         "╀",
         {"R○", "D∧", "L∧"},
         3.5,
         2.375},
        {"e and d",
         {{"R○", b + "∧", "D∧", "A∧"}, {"R◎", "D∨", "B∧"}, {"R●", b + "∨", "C∧"}},
         "╁",
         {"R○", b + "∧", "D∧"},
         3.5,
         4.375},
        {"e and c",
         {{"R○", b + "∧", "A∧"}, {"R◎", "L∧", "B∧"}, {"R●", b + "∨", "L∨", "C∧"}},
         "╉",
         {"R○", b + "∧", "L∧"},
         3.5,
         4.375},
        {"e, d and c",
         {{"R○", "Q∧", "D∧", "A∧"}, {"R◎", "D∨", "L∧", "B∧"}, {"R●", "Q∨", "L∨", "C∧"}},
         "╂",
         {"R○", "Q∧", "D∧", "L∧"},
         3.5,
         3.375},
    };
    for (const auto& c : cases) {
        Workspace w(NodeList{});
        // This puts 拟组件2 at position 2 so the cases can use it as a spanning element, and the
        // folded block lands at position 3.
        w.add("-", {"P∧", "P2∧"}, 3.0, 2.0);
        w.nodes = c.in;
        ASSERT_EQ(w.run(foldElementAcrossThreeTerminal), 1) << c.name;
        ASSERT_EQ(w.table.count(), 3) << c.name;
        const VirtualElement& v = w.last();
        EXPECT_EQ(v.marker, c.kind) << c.name;
        EXPECT_EQ(v.members, c.members) << c.name;
        EXPECT_EQ(v.sides, TextList{"左"}) << c.name;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(v.height, c.height) << c.name;
        EXPECT_EQ(w.nodes, (NodeList{{"拟组件3○", "A∧"}, {"拟组件3◎", "B∧"}, {"拟组件3●", "C∧"}})) << c.name;
    }
}

TEST(FoldElementAcrossThreeTerminal, TheLaterElementWinsAndTheOtherFoldsAfterTheRestart) {
    // Q2, the later of two elements across ○ and ●, folds with R into block 2. Q1 then folds
    // against 拟组件2○ in the same call, giving a 2 by 3 block 3.
    Workspace w({{"R○", "Q1∧", "Q2∧", "A∧"}, {"R◎", "B∧"}, {"R●", "Q1∨", "Q2∨", "C∧"}});
    ASSERT_EQ(w.run(foldElementAcrossThreeTerminal), 1);
    ASSERT_EQ(w.table.count(), 3);
    EXPECT_EQ(w.table.at(2).members, (TextList{"R○", "Q2∧"}));
    EXPECT_EQ(w.table.at(3).members, (TextList{"拟组件2○", "Q1∧"}));
    EXPECT_DOUBLE_EQ(w.table.at(3).width, 2.0);
    EXPECT_DOUBLE_EQ(w.table.at(3).height, 3.0);
}

TEST(FoldElementAcrossThreeTerminal, TheFirstMatchingTestDecidesForAnElementOnBothEnds) {
    // Y's two ends both share the ○/● node, and the ○-to-● test matches first, so the result is ┿
    // and 拟组件2○ and 拟组件2● stay together.
    Workspace w({{"R○", "R●", "Y∧", "Y∨"}, {"R◎", "A∧"}});
    ASSERT_EQ(w.run(foldElementAcrossThreeTerminal), 1);
    EXPECT_EQ(w.last().marker, "┿");
    EXPECT_EQ(w.last().members, (TextList{"R○", "Y∧"}));
    EXPECT_EQ(w.nodes, (NodeList{{"拟组件2○", "拟组件2●"}, {"拟组件2◎", "A∧"}}));
}

TEST(FoldElementAcrossThreeTerminal, NothingAcrossOrOnlyTheSupplyFoldsNothing) {
    // Only the supply spans R, or nothing spans it, or there is no three-terminal element. In each
    // case the pass reports 0 and leaves the nodes as given.
    const NodeList unchanged[] = {
        {{"R○", "拟电源1∧"}, {"R◎", "A∧"}, {"R●", "拟电源1∨"}},
        {{"R○", "A∧"}, {"R◎", "B∧"}, {"R●", "C∧"}},
        {{"Q∧", "A∧"}, {"Q∨", "B∧"}},
    };
    for (const auto& nodes : unchanged) {
        Workspace w(nodes);
        EXPECT_EQ(w.run(foldElementAcrossThreeTerminal), 0);
        EXPECT_EQ(w.nodes, nodes);
    }
}

} // namespace
