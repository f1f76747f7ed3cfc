#pragma once
// Shared helpers of the diagram builder's tests: a working node list with its table, and the
// invariants every folding pass must keep.
#include "diagram/common/builderHelpers.h"
#include "netlist/netlist.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

// The table position named by a block id, and whether every rule of the table holds.
inline ::testing::AssertionResult tableAndNodesAreSound(const NodeList& nodes,
                                                        const VirtualElementTable& table, int counter) {
    if (counter != table.count())
        return ::testing::AssertionFailure()
               << "counter " << counter << " but " << table.count() << " records";
    for (int n = 1; n <= table.count(); ++n) {
        const VirtualElement& v = table.at(n);
        if (virtualElementNumber(v.id) != n)
            return ::testing::AssertionFailure() << "record " << n << " is " << v.id;
        for (const auto& m : v.members) {
            const int k = virtualElementNumber(elementOfTerminal(m));
            if (k > 0 && k >= n)
                return ::testing::AssertionFailure() << v.id << " names a later block: " << m;
        }
    }
    std::set<std::string> seen;
    for (const auto& node : nodes)
        for (const auto& t : node)
            if (!seen.insert(t).second) return ::testing::AssertionFailure() << t << " stands in two places";
    return ::testing::AssertionSuccess();
}

// A working node list as the loop sees it: "拟电源1" at position 1, counter 1.
struct Workspace {
    explicit Workspace(NodeList n) : nodes(std::move(n)) {
        table.append({std::string(kVirtualPowerId), "*", {"", "电源1∧", ""}, {}, 0.0, 1.0, 1.0});
    }
    // Adds a block as if an earlier pass had made it; returns its id.
    std::string add(std::string marker, TextList members, double width, double height,
                    TextList sides = {""}) {
        VirtualElement v;
        v.marker = std::move(marker);
        v.members = std::move(members);
        v.sides = std::move(sides);
        v.width = width;
        v.height = height;
        return appendVirtualElement(table, counter, v);
    }
    // Runs a pass and checks the invariants after it.
    int run(int (*pass)(NodeList&, VirtualElementTable&, int&)) {
        const int changed = pass(nodes, table, counter);
        EXPECT_TRUE(tableAndNodesAreSound(nodes, table, counter));
        return changed;
    }
    const VirtualElement& last() const { return table.last(); }
    NodeList nodes;
    VirtualElementTable table;
    int counter = 1;
};

#include "diagram/builder/blockDrawer.h"

// Records the blocks the builder hands to the renderer.
struct BlockCall {
    std::string terminal;
    int x, y;
    double width, height;
    int mode;
    NodeList floatingNodes;
    friend bool operator==(const BlockCall&, const BlockCall&) = default;
};
inline std::ostream& operator<<(std::ostream& os, const BlockCall& c) {
    return os << c.terminal << " at " << c.x << "," << c.y << " " << c.width << "x" << c.height << " mode "
              << c.mode;
}
struct BlockSpy {
    std::vector<BlockCall> calls;
    BlockDrawer drawer() {
        return
            [this](Canvas&, const std::string& terminal, NodeList& floating, const OneBased<ComponentRecord>&,
                   const VirtualElementTable&, int x, int y, double w, double h, int mode) {
                calls.push_back({terminal, x, y, w, h, mode, floating});
            };
    }
};
