/*
 * Checks runFoldingLoop, which runs the regular passes every round. A round where they all report
 * 0 tries the last resorts in order until one changes something. The loop stops as Settled when
 * nothing changes, or as Capped. The file also checks foldRepeatedly's bound and the diagram's
 * pass list. ScriptedPasses stands in for real passes with scripted answers and a call log.
 */
#include "diagram/builder/foldingLoop.h"

#include "diagram/builder/builderFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace {

// Passes that answer from a script (0 once it runs out) and log every call.
struct ScriptedPasses {
    // These are the answers per pass name, used front first. A name with no answers left returns
    // 0.
    std::map<std::string, std::deque<int>> answers;
    std::vector<std::string> log;
    NamedPass pass(const std::string& name) {
        return {name, [this, name](NodeList&, VirtualElementTable&, int&) {
                    log.push_back(name);
                    auto& a = answers[name];
                    if (a.empty()) return 0;
                    const int r = a.front();
                    a.pop_front();
                    return r;
                }};
    }
    FoldingPasses passes() {
        return {{pass("A"), pass("B"), pass("C")}, {pass("prune"), pass("cross"), pass("bridge")}};
    }
};

TEST(FoldingLoop, LastResortsRunOnlyInAQuietRoundAndTheFirstSuccessEndsIt) {
    ScriptedPasses s;
    s.answers["A"] = {1};           // round 1 changes through A
    s.answers["prune"] = {1, 0, 0}; // round 2: prune changes
    s.answers["cross"] = {1, 0};    // round 3: cross changes
    NodeList nodes;
    VirtualElementTable table;
    int counter = 0;
    // Round 1 changes through A, so no last resort runs. In round 2 the regular passes are quiet
    // and prune's 1 ends it. Round 3 reaches cross. In round 4 every pass returns 0, so the loop
    // settles.
    EXPECT_EQ(runFoldingLoop(nodes, table, counter, s.passes(), 100), LoopEnd::Settled);
    EXPECT_EQ(s.log, (std::vector<std::string>{"A", "B", "C",                   //
                                               "A", "B", "C", "prune",          //
                                               "A", "B", "C", "prune", "cross", //
                                               "A", "B", "C", "prune", "cross", "bridge"}));
}

TEST(FoldingLoop, EveryRegularPassRunsEachRoundWhateverTheOthersReturned) {
    ScriptedPasses s;
    s.answers["B"] = {1, 1};
    NodeList nodes;
    VirtualElementTable table;
    int counter = 0;
    runFoldingLoop(nodes, table, counter, s.passes(), 100);
    // B changes in rounds 1 and 2, so there are three rounds. C runs in each, and prune runs only
    // in quiet round 3.
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "C"), 3);
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "prune"), 1);
}

TEST(FoldingLoop, APassThatAlwaysReportsAChangeHitsTheCap) {
    int calls = 0;
    FoldingPasses passes{{{"liar", [&](NodeList&, VirtualElementTable&, int&) { return ++calls, 1; }}}, {}};
    NodeList nodes{{"A∧", "B∧"}};
    VirtualElementTable table;
    int counter = 0;
    // Every round reports a change, so the cap of 7 rounds ends the loop after seven calls.
    EXPECT_EQ(runFoldingLoop(nodes, table, counter, passes, 7), LoopEnd::Capped);
    EXPECT_EQ(calls, 7);
}

TEST(FoldingLoop, APassThatKeepsMakingBlocksIsStoppedByTheTableBeforeTheRoundCap) {
    FoldingPasses passes{{{"maker",
                           [](NodeList&, VirtualElementTable& t, int& c) {
                               for (int k = 0; k < 3; ++k)
                                   appendVirtualElement(t, c, {});
                               return 1;
                           }}},
                         {}};
    Workspace w(NodeList{{"A∧", "B∧"}});
    // Each call adds three blocks, and the loop ends Capped after seven calls even though the cap
    // allows 20 rounds.
    EXPECT_EQ(runFoldingLoop(w.nodes, w.table, w.counter, passes, 20), LoopEnd::Capped);
    EXPECT_EQ(w.table.count(), 22); // the supply's record and the seven calls' blocks
}

TEST(FoldingLoop, APassFoldsAtMostOnceForEverythingTheNodeListHolds) {
    const NodeList nodes{{"A∧", "B∧"}, {"A∨"}};
    int calls = 0;
    // The bound is the three entries plus the two nodes. The result is 1 once any fold succeeded,
    // and it stops at the first false, so the second call ends on its third try.
    EXPECT_EQ(foldRepeatedly(nodes, [&] { return ++calls, true; }), 1);
    EXPECT_EQ(calls, 5); // three entries and two nodes
    calls = 0;
    EXPECT_EQ(foldRepeatedly(nodes, [&] { return ++calls < 3; }), 1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(foldRepeatedly(nodes, [] { return false; }), 0);
}

// A terminal standing twice breaks the rule every pass relies on; the dangling fold made a block of
// such a pair, and of the pair it left, without end. Whatever the passes make of these, the loop ends
// with a bounded table.
TEST(FoldingLoop, TheDiagramPassesEndOnNodeListsThatBreakTheirRules) {
    // Each list has a terminal standing twice. The table must stay within foldingRoundCap plus 8
    // however the passes treat it.
    const NodeList cases[] = {
        {{"拟电源1∧", "R∧", "R∧"}},
        {{"拟电源1∧", "R∧", "R∧", "R∨", "R∨"}, {"拟电源1∨"}},
        {{"拟电源1∧", "R∧"}, {"拟电源1∨", "R∧"}, {"R∨", "R∨", "S∧"}},
        {{"拟电源1∧", "X○", "X○", "R∧"}, {"X◎", "R∨", "X●"}, {"拟电源1∨", "X●"}},
    };
    for (const NodeList& nodes : cases) {
        std::vector<FloatingPart> floating;
        Workspace w(nodes);
        const int cap = foldingRoundCap(w.nodes);
        runFoldingLoop(w.nodes, w.table, w.counter, diagramFoldingPasses(floating), cap);
        EXPECT_LE(w.table.count(), cap + 8) << ::testing::PrintToString(nodes);
    }
}

TEST(FoldingLoop, TheDiagramPassesInTheirOrder) {
    std::vector<FloatingPart> floating;
    const FoldingPasses passes = diagramFoldingPasses(floating);
    std::vector<std::string> every, last;
    for (const auto& p : passes.everyRound)
        every.push_back(p.name);
    for (const auto& p : passes.lastResorts)
        last.push_back(p.name);
    // The order is part of the contract: later passes see what earlier ones folded in the same
    // round.
    EXPECT_EQ(every, (std::vector<std::string>{"reduceSeries", "reduceParallel", "foldThreeTerminalCouples",
                                               "reduceThreeTerminalPatterns", "reduceThreeTerminalPairs",
                                               "wrapShortedElement", "foldDanglingElements",
                                               "foldThreeTerminalOpenEnds", "extendOpenEndFolds"}));
    EXPECT_EQ(last, (std::vector<std::string>{"pruneDanglingElements", "foldElementAcrossThreeTerminal",
                                              "reduceBridge"}));
}

} // namespace
