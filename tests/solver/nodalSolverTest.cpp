#include "solver/nodalSolver.h"

#include <gtest/gtest.h>

namespace {
LinearBranch conductor(int from, int to) {
    return {from, to, 0.0, 0.0};
}
LinearBranch source(int from, int to, double volts, double ohms) {
    return {from, to, ohms, volts};
}
LinearBranch resistor(int from, int to, double ohms) {
    return {from, to, ohms, 0.0};
}
} // namespace

// A 3 V source with 1 ohm inside, its poles (nodes 0 and 1) joined by ideal conductors: two in
// parallel, then a chain through node 2, then one to nowhere.
TEST(NodalSolver, IdealConductorsCarryTheCurrentByKirchhoff) {
    const std::vector<LinearBranch> branches = {
        source(0, 1, 3.0, 1.0), conductor(0, 1), conductor(0, 1),
        conductor(0, 2),        conductor(2, 1), conductor(2, -1),
    };
    auto s = solveNodal(3, branches);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.current[0], -3.0, 1e-12); // 3 A delivered out of node 0
    // Split as if every conductor had the same tiny resistance: the chain of two takes half as
    // much as each direct one.
    EXPECT_NEAR(s.current[1], 1.2, 1e-12);
    EXPECT_NEAR(s.current[2], 1.2, 1e-12);
    EXPECT_NEAR(s.current[3], 0.6, 1e-12);
    EXPECT_NEAR(s.current[4], 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(s.current[5], 0.0);
    EXPECT_EQ(s.cluster[0], s.cluster[1]);
    EXPECT_EQ(s.cluster[0], s.cluster[2]);
}

TEST(NodalSolver, ShortedIdealSourceIsLeftOut) {
    // A 6 V ideal source shorted by a conductor, beside a 3 V source feeding 1 ohm.
    const std::vector<LinearBranch> branches = {
        source(0, 1, 6.0, 0.0),
        conductor(0, 1),
        source(2, 3, 3.0, 0.0),
        resistor(2, 3, 1.0),
    };
    auto s = solveNodal(4, branches);
    ASSERT_TRUE(s.ok);
    EXPECT_TRUE(s.shorted[0]);
    EXPECT_FALSE(s.shorted[2]);
    EXPECT_DOUBLE_EQ(s.current[0], 0.0);
    EXPECT_DOUBLE_EQ(s.current[1], 0.0);
    EXPECT_NEAR(s.current[2], -3.0, 1e-12);
    EXPECT_NEAR(s.potential[2] - s.potential[3], 3.0, 1e-12);
}

TEST(NodalSolver, SeparateGroupsAndOpenBranches) {
    // Group {0,1} driven by a source; group {2,3} a lone resistor; node 4 alone; an open branch
    // from 1 to 2 joins nothing.
    std::vector<LinearBranch> branches = {source(0, 1, 2.0, 1.0), resistor(0, 1, 1.0), resistor(2, 3, 5.0),
                                          resistor(1, 2, 1.0)};
    branches[3].open = true;
    auto s = solveNodal(5, branches);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.group[0], s.group[1]);
    EXPECT_NE(s.group[1], s.group[2]);
    EXPECT_EQ(s.group[2], s.group[3]);
    EXPECT_NE(s.group[4], s.group[0]);
    EXPECT_TRUE(s.driven[static_cast<std::size_t>(s.group[0])]);
    EXPECT_FALSE(s.driven[static_cast<std::size_t>(s.group[2])]);
    EXPECT_NEAR(s.current[1], 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(s.current[2], 0.0);
    EXPECT_DOUBLE_EQ(s.current[3], 0.0);
    EXPECT_DOUBLE_EQ(s.potential[2], s.potential[3]);
}

TEST(NodalSolver, LargeNetworksGiveTheSameAnswer) {
    // 120 resistors of 1 ohm in a chain on a 12 V ideal source, and a second 120-step chain in
    // parallel with every other step: large enough for the sparse solve.
    constexpr int kSteps = 120;
    std::vector<LinearBranch> branches = {source(0, kSteps, 12.0, 0.0)};
    for (int i = 0; i < kSteps; ++i)
        branches.push_back(resistor(i, i + 1, 1.0));
    for (int i = 0; i < kSteps; i += 2)
        branches.push_back(resistor(i, i + 1, 1.0));
    auto s = solveNodal(kSteps + 1, branches);
    ASSERT_TRUE(s.ok);
    // Doubled steps are 0.5 ohm: 60 × 0.5 + 60 × 1 = 90 ohm in all.
    EXPECT_NEAR(s.current[0], -12.0 / 90.0, 1e-12);
    EXPECT_NEAR(s.current[1], 6.0 / 90.0, 1e-12);
    EXPECT_NEAR(s.current[2], 12.0 / 90.0, 1e-12);
    EXPECT_NEAR(s.potential[0] - s.potential[kSteps], 12.0, 1e-9);
}
