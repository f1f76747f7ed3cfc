#pragma once
// The solver's entry: solves the experiment (g_components, g_wires) as it stands, writes states
// and readings back into the component records, sets g_circuitStatus and g_shortCircuit, and
// ends with the redraw hook. g_analysisBusy is 1 for the whole call, the redraw included.
#include <functional>

void analyzeCircuit();

// What analyzeCircuit calls last: the main window installs the redraw with readings. Empty by
// default, so the solver runs without any window.
void setCircuitRedraw(std::function<void()> redraw);
