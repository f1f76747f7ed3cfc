// Placeholder until the folds land: nothing folds.
#include "solver/folds.h"

// Each returns 0 and changes none of its arguments, so by the header's rule nothing is ever
// folded.
int reduceSeries(NodeList&, int, VirtualElementTable&, int&) { return 0; }
int reduceParallel(NodeList&, int, VirtualElementTable&, int&) { return 0; }
int reduceBridge(NodeList&, int, VirtualElementTable&, int&) { return 0; }
int pruneDanglingElements(NodeList&, int, VirtualElementTable&, int&, std::vector<FloatingPart>&) { return 0; }
