// Placeholder until the pass lands: nothing folds.
#include "diagram/three/reduceThreeTerminalPatterns.h"

int reduceThreeTerminalPatterns(NodeList&, VirtualElementTable&, int&) { return 0; }
