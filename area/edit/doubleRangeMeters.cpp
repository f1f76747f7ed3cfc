/*
 * Tracks which positive terminal of a double-range meter carries a wire, in its positiveInUse
 * field, and sets the matching range when one is used.
 */
#include "area/edit/doubleRangeMeters.h"

#include "model/componentFields.h"

bool isDoubleRangeMeter(const ComponentRecord& c) {
    return c.kind == Kind::DoubleAmmeter || c.kind == Kind::DoubleVoltmeter;
}

bool positiveTerminalFree(const ComponentRecord& meter, int terminalNumber) {
    return positiveInUse(meter) == 0 || positiveInUse(meter) == terminalNumber;
}

void usePositiveTerminal(ComponentRecord& meter, int terminalNumber) {
    positiveInUse(meter) = terminalNumber;
    if (meter.kind == Kind::DoubleAmmeter)
        currentRange(meter) = terminalNumber == 1 ? 0.6 : 3.0;
    else
        voltageRange(meter) = terminalNumber == 1 ? 3.0 : 15.0;
}
