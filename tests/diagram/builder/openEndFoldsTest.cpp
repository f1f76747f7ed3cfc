/*
 * Tests the folds for three-terminal parts whose terminals carry open ends, meaning lone elements
 * whose far end is in no node. foldThreeTerminalOpenEnds wraps the part and its open ends into one
 * block whose kind tells which terminals were open. It then restarts, so the new block can itself
 * be an open end. extendOpenEndFolds lets a block with one open end take a second one under the
 * same id. Workspace starts with one table entry, and add returns the new block's id.
 */
#include "diagram/builder/openEndFolds.h"

#include "diagram/builder/builderFixture.h"

namespace {

// S is a real double-throw switch; L, L1, L2 are lamps whose other end is free.
TEST(FoldThreeTerminalOpenEnds, EachCombinationOfOpenEnds) {
    struct Case {
        const char* name;
        NodeList in;
        std::string kind;
        TextList members;
        std::string side;
        double width, height;
        NodeList out;
    };
    const std::string n = "拟组件2";
    // One open end gives "!" (on ○ or ●) or "$" (on ◎). Two open ends give "^" (on ○ and ●) or "~"
    // (on ◎ and one other). The first member is a kept terminal of S, and the block's ∧ takes its
    // place; the block's ∨ replaces the other kept terminal. Blocks with two open ends keep only
    // ∧, and emptied nodes stay as {}.
    const Case cases[] = {
        {"on ○",
         {{"S◎", "A∧", "B∧"}, {"S○", "L∧"}, {"S●", "E∧", "F∧"}, {"A∨", "B∨", "E∨", "F∨"}},
         "!",
         {"S◎", "L∧"},
         "左",
         2,
         2.25,
         {{n + "∧", "A∧", "B∧"}, {}, {n + "∨", "E∧", "F∧"}, {"A∨", "B∨", "E∨", "F∨"}}},
        {"on ●",
         {{"S◎", "A∧", "B∧"}, {"S○", "C∧", "D∧"}, {"S●", "L∨"}, {"A∨", "B∨", "C∨", "D∨"}},
         "!",
         {"S◎", "L∨"},
         "右",
         2,
         2.25,
         {{n + "∧", "A∧", "B∧"}, {n + "∨", "C∧", "D∧"}, {}, {"A∨", "B∨", "C∨", "D∨"}}},
        {"on ◎",
         {{"S◎", "L∧"}, {"S○", "C∧", "D∧"}, {"S●", "E∧", "F∧"}, {"C∨", "D∨", "E∨", "F∨"}},
         "$",
         {"S○", "L∧"},
         "左",
         2.75,
         2,
         {{}, {n + "∧", "C∧", "D∧"}, {n + "∨", "E∧", "F∧"}, {"C∨", "D∨", "E∨", "F∨"}}},
        {"on ○ and ●",
         {{"S◎", "A∧", "B∧"}, {"S○", "L1∧"}, {"S●", "L2∧"}, {"A∨", "B∨"}},
         "^",
         {"S◎", "L1∧", "L2∧"},
         "左",
         2.5,
         2.125,
         {{n + "∧", "A∧", "B∧"}, {}, {}, {"A∨", "B∨"}}},
        {"on ◎ and ●",
         {{"S◎", "L1∧"}, {"S○", "C∧", "D∧"}, {"S●", "L2∧"}, {"C∨", "D∨"}},
         "~",
         {"S○", "L1∧", "L2∧"},
         "左",
         2.25,
         2,
         {{}, {n + "∧", "C∧", "D∧"}, {}, {"C∨", "D∨"}}},
        {"on ◎ and ○",
         {{"S◎", "L1∧"}, {"S○", "L2∧"}, {"S●", "E∧", "F∧"}, {"E∨", "F∨"}},
         "~",
         {"S●", "L1∧", "L2∧"},
         "右",
         2.25,
         2,
         {{}, {}, {n + "∧", "E∧", "F∧"}, {"E∨", "F∨"}}},
    };
    for (const auto& c : cases) {
        Workspace w(c.in);
        ASSERT_EQ(w.run(foldThreeTerminalOpenEnds), 1) << c.name;
        ASSERT_EQ(w.table.count(), 2) << c.name;
        EXPECT_EQ(w.last().id, n) << c.name;
        EXPECT_EQ(w.last().marker, c.kind) << c.name;
        EXPECT_EQ(w.last().members, c.members) << c.name;
        EXPECT_EQ(w.last().sides, TextList{c.side}) << c.name;
        EXPECT_DOUBLE_EQ(w.last().width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(w.last().height, c.height) << c.name;
        EXPECT_EQ(w.nodes, c.out) << c.name;
    }
}

TEST(FoldThreeTerminalOpenEnds, WhatIsNotAnOpenEndAndWhatDoesNotFold) {
    // There is no fold when all three terminals are open, when none is open, or when the candidate
    // is not a lone element with a free far end.
    const NodeList unchanged[] = {
        {{"S◎", "L1∧"}, {"S○", "L2∧"}, {"S●", "L3∧"}},                        // open ends on all three
        {{"S◎", "A∧", "B∧"}, {"S○", "C∧", "D∧"}, {"S●", "E∧", "F∧"}},         // on none
        {{"S◎", "A∧", "B∧"}, {"S○", "L∧", "G∧"}, {"S●", "E∧", "F∧"}},         // a third entry with the lamp
        {{"S◎", "A∧", "B∧"}, {"S○", "L∧"}, {"S●", "E∧", "F∧"}, {"L∨", "A∨"}}, // the lamp's far end wired on
        {{"S◎", "A∧", "B∧"}, {"S○", "拟电源1∧"}, {"S●", "E∧", "F∧"}},         // the supply is no open end
    };
    for (const auto& nodes : unchanged) {
        Workspace w(nodes);
        EXPECT_EQ(w.run(foldThreeTerminalOpenEnds), 0);
        EXPECT_EQ(w.nodes, nodes);
        EXPECT_EQ(w.table.count(), 1);
    }
}

TEST(FoldThreeTerminalOpenEnds, RestartsSoABlockCanFoldAgain) {
    // The "!" of K becomes an open end of S's ◎ once K's terminals have folded.
    Workspace w({{"S◎", "K○"}, {"K◎", "L∧"}, {"K●"}, {"S○", "A∧", "B∧"}, {"S●", "A∨", "B∨"}});
    // K's ◎ has L as an open end, so K folds into "$" 拟组件2. Its ∨ stands alone, which makes 拟组件2
    // an open end of S◎, and the same call folds S. The sum 1 + 2.75 + 0.75 also gives 2.75 for a
    // unit lamp in the "on ◎" case.
    ASSERT_EQ(w.run(foldThreeTerminalOpenEnds), 1);
    ASSERT_EQ(w.table.count(), 3);
    EXPECT_EQ(w.table.at(2).marker, "$");
    EXPECT_EQ(w.table.at(2).members, (TextList{"K○", "L∧"}));
    EXPECT_EQ(w.table.at(3).marker, "$");
    EXPECT_EQ(w.table.at(3).members, (TextList{"S○", "拟组件2∧"}));
    EXPECT_DOUBLE_EQ(w.table.at(3).width, 1 + 2.75 + 0.75);
    EXPECT_EQ(w.nodes, (NodeList{{}, {}, {}, {"拟组件3∧", "A∧", "B∧"}, {"拟组件3∨", "A∨", "B∨"}}));
}

TEST(ExtendOpenEndFolds, ABlockTakesOneMoreOpenEndInPlace) {
    // E is a block 2 wide and 1.5 high, F a lamp; X the real switch S.
    struct Case {
        const char* name;
        std::string kind, side, lead;
        bool onUp;
        std::string newKind, newSide;
        TextList members;
        double width, height;
    };
    const std::string e = "拟组件2∧";
    const Case cases[] = {
        {"\"!\" 左, on ∨", "!", "左", "S◎", false, "^", "左", {"S◎", e, "F∧"}, 2.5, 2.625},
        {"\"!\" 右, on ∨", "!", "右", "S◎", false, "^", "左", {"S◎", "F∧", e}, 3.5, 2.625},
        {"\"$\" 左, on ∨", "$", "左", "S○", false, "~", "左", {"S○", e, "F∧"}, 3.25, 2.5},
        {"\"!\" 左, on ∧", "!", "左", "S◎", true, "~", "右", {"S●", "F∧", e}, 3.25, 2.5},
        {"\"!\" 右, on ∧", "!", "右", "S◎", true, "~", "左", {"S○", "F∧", e}, 3.25, 2.5},
        {"\"$\" 左, on ∧", "$", "左", "S○", true, "~", "右", {"S●", e, "F∧"}, 3.25, 2.5},
    };
    for (const auto& c : cases) {
        Workspace w(NodeList{});
        w.add("-", {"P∧", "Q∧"}, 2.0, 1.5);
        // E is registered first, so this block is 拟组件3 with size 9 by 9. The new size shows that
        // it is recalculated from the members.
        const std::string n = w.add(c.kind, {c.lead, e}, 9.0, 9.0, {c.side});
        // The hung end shares a node only with the free lamp F. The held end sits in a node of
        // three.
        const std::string hung = c.onUp ? n + "∧" : n + "∨", held = c.onUp ? n + "∨" : n + "∧";
        w.nodes = {{hung, "F∧"}, {held, "A∧", "B∧"}, {"A∨", "B∨"}};
        // The kind, side and first member match what foldThreeTerminalOpenEnds gives for the same
        // two open ends. For example, "!" 左 is open on ○ and has its ∧ in S◎'s place, so hanging F
        // on ∧ gives the "on ◎ and ○" result "~" 右 with S● first.
        ASSERT_EQ(w.run(extendOpenEndFolds), 1) << c.name;
        // The counter stays 3 because the block is rewritten at its own table entry.
        EXPECT_EQ(w.counter, 3) << c.name;
        const VirtualElement& v = w.table.at(3);
        EXPECT_EQ(v.id, n) << c.name;
        EXPECT_EQ(v.marker, c.newKind) << c.name;
        EXPECT_EQ(v.sides, TextList{c.newSide}) << c.name;
        EXPECT_EQ(v.members, c.members) << c.name;
        EXPECT_DOUBLE_EQ(v.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(v.height, c.height) << c.name;
        // Only the ∧ is left, where the block stayed held.
        EXPECT_EQ(w.nodes, (NodeList{{}, {n + "∧", "A∧", "B∧"}, {"A∨", "B∨"}})) << c.name;
    }
}

TEST(ExtendOpenEndFolds, LeavesBlocksWithOpenEndsOnBothTerminalsOrOfOtherKinds) {
    for (const std::string kind : {"!", "^", "-"}) {
        Workspace w(NodeList{});
        const std::string n = w.add(kind, {"S◎", "L∧"}, 2, 2.25, {"左"});
        w.nodes = {{n + "∧", "F∧"}, {n + "∨", "G∧"}};
        if (kind != "!") w.nodes[1] = {n + "∨", "A∧", "B∧"};
        const NodeList before = w.nodes;
        // "!" with free lamps on both terminals is left unchanged. So are "^" and "-", even though
        // their ∧ holds a free lamp.
        EXPECT_EQ(w.run(extendOpenEndFolds), 0) << kind;
        EXPECT_EQ(w.nodes, before) << kind;
        EXPECT_EQ(w.last().marker, kind) << kind;
    }
}

} // namespace
