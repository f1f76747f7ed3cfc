/*
 * Checks classifyThreeTerminalElements. It gives each element with ○, ◎ and ● terminals one
 * record, in order of first appearance. It also rewrites that element's wired terminals into
 * two-terminal ∧/∨ form, joining nodes that come to hold the same text. The last tests cover
 * swapOuterTerminalMark and mirrorThreeTerminalList, which exchange ○ and ●.
 */
#include "diagram/builder/classifyThreeTerminalElements.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassifyThreeTerminalElements, EachWiringGivesItsClassAndTwoTerminalForm) {
    struct Case {
        const char* name;
        NodeList in;
        // The cases read as follows: 0 means three separate nodes, which are left untouched. 1
        // means all three share a node, 2 means ◎ shares with one end, and 3 means the ends share.
        // 4 means ◎ is free, 5 means one end is free, and 6 means only ◎ is wired. openEndFlag is
        // 1 when ● is the free end, which turns ○ into ∨.
        int cls, endFlag, openEndFlag;
        NodeList out;
    };
    const Case cases[] = {
        {"three separate nodes",
         {{"X○", "A∧"}, {"X◎", "B∧"}, {"X●", "C∧"}},
         0,
         0,
         0,
         {{"X○", "A∧"}, {"X◎", "B∧"}, {"X●", "C∧"}}},
        {"all three together", {{"X○", "X◎", "X●", "A∧"}}, 1, 0, 0, {{"X∧", "A∧"}}},
        {"common with ○", {{"X○", "X◎", "A∧"}, {"X●", "B∧"}}, 2, 1, 0, {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"common with ○, ● free", {{"X○", "X◎", "A∧"}}, 2, 1, 0, {{"X∧", "A∧"}}},
        {"common with ●", {{"X◎", "X●", "A∧"}, {"X○", "B∧"}}, 2, 0, 0, {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"ends together", {{"X○", "X●", "A∧"}, {"X◎", "B∧"}}, 3, 0, 0, {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"common free, both ends", {{"X○", "A∧"}, {"X●", "B∧"}}, 4, 1, 0, {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"only ○", {{"X○", "A∧"}}, 4, 1, 0, {{"X∧", "A∧"}}},
        {"only ●", {{"X●", "A∧"}}, 4, 0, 0, {{"X∧", "A∧"}}},
        {"● free", {{"X○", "A∧"}, {"X◎", "B∧"}}, 5, 0, 1, {{"X∨", "A∧"}, {"X∧", "B∧"}}},
        {"○ free", {{"X◎", "A∧"}, {"X●", "B∧"}}, 5, 0, 0, {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"only common", {{"X◎", "A∧"}}, 6, 0, 0, {{"X∧", "A∧"}}},
        {"common alone in its node is free",
         {{"X○", "A∧"}, {"X◎"}, {"X●", "B∧"}},
         4,
         1,
         0,
         {{"X∧", "A∧"}, {"X∨", "B∧"}}},
        {"● alone in its node is free",
         {{"X●"}, {"X○", "A∧"}, {"X◎", "B∧"}},
         5,
         0,
         1,
         {{"X∨", "A∧"}, {"X∧", "B∧"}}},
    };
    // A terminal alone in its node counts as free, and that node drops out, as the last two cases
    // show.
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        std::vector<ThreeTerminalClass> info;
        classifyThreeTerminalElements(nodes, info);
        EXPECT_EQ(info, (std::vector<ThreeTerminalClass>{{"X", c.cls, c.endFlag, c.openEndFlag}})) << c.name;
        EXPECT_EQ(nodes, c.out) << c.name;
    }
}

TEST(ClassifyThreeTerminalElements, RecordsFollowFirstAppearanceAndRewritesStayWithTheirElement) {
    // K stays class 0 and unrewritten. R's ◎ shares with ○, so ◎ goes, ○ becomes R∧ and ● becomes
    // R∨.
    NodeList nodes{{"K◎", "电源1∧"}, {"R○", "K○", "R◎"}, {"R●", "K●", "电源1∨"}};
    std::vector<ThreeTerminalClass> info;
    classifyThreeTerminalElements(nodes, info);
    EXPECT_EQ(info, (std::vector<ThreeTerminalClass>{{"K", 0, 0, 0}, {"R", 2, 1, 0}}));
    EXPECT_EQ(nodes, (NodeList{{"K◎", "电源1∧"}, {"R∧", "K○"}, {"R∨", "K●", "电源1∨"}}));
}

TEST(SwapOuterTerminalMark, ExchangesOnlyTheOuterEndsAtTheEnd) {
    EXPECT_EQ(swapOuterTerminalMark("X○"), "X●");
    EXPECT_EQ(swapOuterTerminalMark("X●"), "X○");
    EXPECT_EQ(swapOuterTerminalMark("X◎"), "X◎");
    EXPECT_EQ(swapOuterTerminalMark("R1∧"), "R1∧");
    EXPECT_EQ(swapOuterTerminalMark(""), "");
    TextList list{"A○", "B●", "C◎", "D∨"};
    mirrorThreeTerminalList(list);
    EXPECT_EQ(list, (TextList{"A●", "B○", "C◎", "D∨"}));
}

} // namespace

// Plain marks written on a three-terminal part: the halves rewritten to them are the same
// terminals, once in one node, and nodes holding one terminal are one node.
TEST(ClassifyThreeTerminalElements, AHalfRewrittenToATextAlreadyWiredJoinsIt) {
    // X○ becomes X∧, which already stands there, so it adds nothing. X● becomes X∨, which already
    // stands beside A∧, so the third node merges into the second.
    NodeList nodes{{"电源1∧", "X∧", "X○"}, {"X∨", "A∧"}, {"X●", "电源1∨"}};
    std::vector<ThreeTerminalClass> info;
    classifyThreeTerminalElements(nodes, info);
    EXPECT_EQ(info, (std::vector<ThreeTerminalClass>{{"X", 4, 1, 0}}));
    EXPECT_EQ(nodes, (NodeList{{"电源1∧", "X∧"}, {"X∨", "A∧", "电源1∨"}}));
}
