#include "area/edit/doubleRangeMeters.h"

bool isDoubleRangeMeter(const ComponentRecord& c) {
    return c.kind == Kind::DoubleAmmeter || c.kind == Kind::DoubleVoltmeter;
}

bool positiveTerminalFree(const ComponentRecord& meter, int terminalNumber) {
    return meter.state1 == 0 || meter.state1 == terminalNumber;
}

void usePositiveTerminal(ComponentRecord& meter, int terminalNumber) {
    meter.state1 = terminalNumber;
    if (meter.kind == Kind::DoubleAmmeter)
        meter.d3 = terminalNumber == 1 ? 0.6 : 3.0;
    else
        meter.d4 = terminalNumber == 1 ? 3.0 : 15.0;
}
