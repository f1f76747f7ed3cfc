#pragma once
// The two positive terminals of a double-range meter ("流表双", "压表双"): they share the text
// id + "∧"; the first state integer tells which one carries a wire (0 none, 1 the low range, 2 the
// high range), and connecting to one sets the meter's range.
#include "model/records.h"

bool isDoubleRangeMeter(const ComponentRecord& c);
// True when a wire may go to positive terminal 1 or 2: no positive terminal in use, or this one.
bool positiveTerminalFree(const ComponentRecord& meter, int terminalNumber);
// The meter now uses that positive terminal: state 1 with 0.6 A or 3 V, state 2 with 3 A or 15 V.
void usePositiveTerminal(ComponentRecord& meter, int terminalNumber);
