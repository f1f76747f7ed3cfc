#pragma once
// One fold of the pair-shape pass described the way a reviewer checks it by hand: the circuit, the
// table before, and the element and node list expected after.
#include "diagram/pairs/reduceThreeTerminalPairs.h"

#include "pairTestSupport.h"

#include <gtest/gtest.h>

struct FoldExample {
    const char* what;
    const char* nodes;
    int counter; // the table holds this many records before the fold
    std::vector<SizedRecord> sized;
    const char* marker;
    TextList members; // empty: not stated
    TextList sides;
    double width, height;
    const char* nodesAfter;
};

// Runs the pass once on the example and checks its single fold.
inline void expectFold(const FoldExample& example) {
    SCOPED_TRACE(example.what);
    NodeList nodes = parseNodes(example.nodes);
    VirtualElementTable table = makeTable(example.counter, example.sized);
    const VirtualElementTable before = table;
    int counter = example.counter;

    EXPECT_EQ(reduceThreeTerminalPairs(nodes, table, counter), 1);

    ASSERT_EQ(counter, example.counter + 1);
    ASSERT_EQ(table.count(), example.counter + 1);
    for (int n = 1; n <= before.count(); ++n)
        EXPECT_EQ(table.at(n), before.at(n)) << "record " << n;
    const VirtualElement& made = table.at(counter);
    EXPECT_EQ(made.id, "拟组件" + std::to_string(counter));
    EXPECT_EQ(made.marker, example.marker);
    if (!example.members.empty()) {
        EXPECT_EQ(made.members, example.members);
    }
    EXPECT_EQ(made.sides, example.sides);
    EXPECT_DOUBLE_EQ(made.width, example.width);
    EXPECT_DOUBLE_EQ(made.height, example.height);
    EXPECT_EQ(made.resistance, 0.0);
    EXPECT_EQ(nodes, parseNodes(example.nodesAfter));
}
