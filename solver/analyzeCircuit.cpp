/*
 * Runs one full solve of the experiment. It builds the netlist from the records, solves it, writes
 * the readings back and decides the status. It then handles the ohmmeter-on-live-circuit case,
 * publishes the status and the short flag, and calls the redraw hook.
 */
#include "solver/analyzeCircuit.h"

#include "model/globals.h"
#include "solver/circuitReadings.h"
#include "text/numeric.h"

namespace {

// A function-local static, so the hook exists even before any window sets it.
std::function<void()>& redrawHook() {
    static std::function<void()> hook;
    return hook;
}

// Sets the busy flag for its lifetime, so the flag is cleared even if a step throws.
struct BusyFlag {
    BusyFlag() { g_analysisBusy = 1; }
    ~BusyFlag() { g_analysisBusy = 0; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;
};

} // namespace

void setCircuitRedraw(std::function<void()> redraw) {
    redrawHook() = std::move(redraw);
}

void analyzeCircuit() {
    BusyFlag busy;
    const CircuitNetlist net = buildCircuitNetlist(g_components, g_wires);
    const CircuitSolution solution = solveCircuit(net, g_components);
    writeCircuitReadings(net, solution, g_components);
    CircuitStatus status = decideCircuitStatus(net, solution, g_components);
    // Only for a solved circuit with no short: an ohmmeter across a live circuit reads infinite
    // resistance, and its own status text replaces the one just decided.
    if (solution.ok && status.shorted == 0 && ohmmeterAcrossLiveCircuit(net, g_components)) {
        g_components.at(net.elements[static_cast<std::size_t>(net.multimeter)].component).resistance =
            kInfiniteValue;
        status.text = kStatusBeyondMultimeter;
    }
    g_circuitStatus = std::move(status.text);
    g_shortCircuit = status.shorted;
    // The hook is called only when one is set, so the solver can run without a window.
    if (redrawHook()) redrawHook()();
}
