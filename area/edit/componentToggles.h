#pragma once
// What a double-click or the contact box changes in a component: switches, lamps and resistors
// toggled, meters turned between their single- and double-range kinds, the power supply cycled
// through its variants, the polarity of the supply and the diode.
#include "model/records.h"

// The double-click's new states: switch, the side of a double-throw switch hit (x on the
// canvas), burnt or repaired lamp, broken or repaired resistor.
void toggleSwitch(ComponentRecord& c);
void throwDoubleSwitch(ComponentRecord& c, int x);
void toggleLampBurnt(ComponentRecord& c);
void toggleResistorBroken(ComponentRecord& c);

// A meter without wires turned into its other variant ("流表单" ↔ "流表双", "压表单" ↔ "压表双"):
// ideal, zero-screw frame 1, rest angle 230.8 (randomly off zero when a double-range meter needs
// manual zeroing), state 0, shown values, the variant's default range; the dial window of a meter
// that becomes single-range is closed.
void convertMeterVariant(ComponentRecord& meter);
// The power supply's next variant: high-energy battery → four dry cells → three storage cells →
// high-energy battery, at 6 V with no internal resistance, polarity 0 and shown values.
void cyclePowerVariant(ComponentRecord& supply);

// The selected component's contact box: the polarity of the supply or the diode (only while no
// wire touches it; redraws), a lamp burnt or repaired, a resistor broken or repaired (re-solves).
void toggleSelectedComponentState();
// Left release on the contact box "触点位编辑框".
void onContactEditLeftUp();
