#pragma once
// The experiment's network solved with its nonlinear parts settled: the diode conducting or
// blocking, the temperature-dependent lamp at the resistance its own voltage gives it, and the
// lamps driven past 1.2 times their rating burnt out one by one, the worst first, each burn-out
// re-solved.
#include "solver/circuitNetlist.h"

struct CircuitSolution {
    bool ok = false;                    // false: a solve failed or an iteration did not settle
    std::vector<LinearBranch> branches; // the elements' final values, in netlist order
    NodalSolution nodal;                // of those values
    std::vector<int> burntElements;     // lamps that burnt out in this solve (element indices)
};

CircuitSolution solveCircuit(const CircuitNetlist& net, const OneBased<ComponentRecord>& components);

// V(from) - V(to) of a branch, 0 unless both ends lie in one connected group.
double branchVoltage(const NodalSolution& nodal, const LinearBranch& branch);

// A stored value fit for arithmetic: a sentinel, infinite or NaN value gives 0.
double finiteValue(double v);
