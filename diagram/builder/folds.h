#pragma once
// The series, parallel and bridge folds and the pruning of dangling elements of the simplified
// diagram (mode 4; any other mode folds nothing, the experiment being solved by nodal analysis).
// A new block is "拟组件" + the increased counter, appended to the table, with one empty side
// text and resistance 0; "拟电源1" and three-terminal ends are never absorbed. Its ∧ terminal
// takes the place of its first member and its ∨ terminal that of the far end of its last member;
// the other member ends are deleted, and a node the fold empties is removed.
//   "-": the two elements of a two-entry node, members [far end of the first entry, second
//        entry]; width W1 + W2, height the larger.
//   "|": all elements joining the same two nodes, named by their end in the first of them (node
//        order); width the widest + 0.5, height the sum.
//   "#": five arms, [m1, m2, m3, m4, m5] = top-left and bottom-left named at the ∧ node, top-right
//        and the bridge named at the top middle node, bottom-right at the bottom middle node;
//        width max(W1,W4) + W3 + max(W2,W5) + 0.75, height max(H1,H2) + H3 + max(H4,H5).
#include "netlist/netlist.h"

#include <vector>

inline constexpr int kDiagramMode = 4;

// An element removed because it hung by one terminal only.
struct FloatingPart {
    std::string terminal; // id + the mark of the end that was still in a node
    double width = 1.0;
    double height = 1.0;
    friend bool operator==(const FloatingPart&, const FloatingPart&) = default;
};

// Each returns 1 when it folded (or deleted) something, else 0 with nothing changed.
int reduceSeries(NodeList& nodes, int mode, VirtualElementTable& table, int& counter);
int reduceParallel(NodeList& nodes, int mode, VirtualElementTable& table, int& counter);
int reduceBridge(NodeList& nodes, int mode, VirtualElementTable& table, int& counter);
// Pruning: every element but "拟电源1", in order of first appearance, that hangs by one end (the
// other stands in no node, or alone in one, while this one stands in a node, or with others in
// one) is recorded as a FloatingPart by that end, and both its ends are deleted; then empty nodes
// are dropped.
int pruneDanglingElements(NodeList& nodes, int mode, VirtualElementTable& table, int& counter,
                          std::vector<FloatingPart>& floating);
