/*
 * Runs the circuit analysis as the command that solves the experiment.
 */
#include "app/menuCommands.h"
#include "solver/analyzeCircuit.h"

void solveExperiment() {
    analyzeCircuit();
}
