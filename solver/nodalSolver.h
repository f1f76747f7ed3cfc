#pragma once
// Modified nodal analysis of a linear network of two-terminal branches, each an EMF in series
// with a resistance. A branch of (nearly) zero resistance and no EMF is an ideal conductor: the
// nodes it joins are contracted into one cluster before the solve, and the currents of the
// conductors inside a cluster come afterwards from Kirchhoff's current law (split equally
// between parallel conductors, as if each had the same tiny resistance). A zero-resistance
// branch with an EMF (or marked as a source) is an ideal source; one whose ends fall into one
// cluster is shorted and left out (its current cannot be computed).
#include <vector>

struct LinearBranch {
    int from = -1; // node index, -1 when the terminal is in no node
    int to = -1;
    double resistance = 0.0; // ohms, >= 0
    double emf = 0.0;        // V(from) - V(to) while no current flows
    bool open = false;       // carries nothing; left out of the network
    bool source = false;     // a source, never taken for a conductor even at 0 V
};

struct NodalSolution {
    bool ok = false;               // false when the system could not be solved to finite values
    std::vector<double> potential; // per node; 0 in every group's reference cluster
    std::vector<int> cluster;      // per node: nodes joined by ideal conductors share it
    std::vector<int> group;        // per node: nodes joined by any conducting branch share it
    std::vector<char> driven;      // per group: holds a source (an EMF)
    std::vector<double> current;   // per branch, flowing inside it from `from` to `to`
    std::vector<char> shorted;     // per branch: an ideal source whose two ends are one cluster
};

// True when a branch of this resistance counts as an ideal conductor or source.
bool isZeroResistance(double ohms);

NodalSolution solveNodal(int nodeCount, const std::vector<LinearBranch>& branches);
