// Placeholder until the pass lands: nothing folds.
#include "diagram/pairs/reduceThreeTerminalPairs.h"

int reduceThreeTerminalPairs(NodeList&, VirtualElementTable&, int&) { return 0; }
