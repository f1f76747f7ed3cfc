#pragma once
// The series, parallel and bridge folds and the pruning of dangling elements, shared by the
// solver and the simplified diagram. Mode 4 is the diagram's mode: blocks get kind markers,
// member lists and layout sizes, and "拟电源1" is never absorbed.
#include "solver/netlist.h"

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
int pruneDanglingElements(NodeList& nodes, int mode, VirtualElementTable& table, int& counter,
                          std::vector<FloatingPart>& floating);
