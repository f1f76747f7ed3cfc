#pragma once
// The multimeter's selector positions 1..20: one table for the solver, the renderer and the
// multimeter window.
#include "model/records.h"

enum class MultimeterFunction { Off, Resistance, Voltage, Current };

struct MultimeterRange {
    MultimeterFunction function = MultimeterFunction::Off;
    double batteryVolts = 0.0; // resistance ranges: the test battery
    double centreOhms = 0.0;   // resistance ranges: the meter's own resistance, the centre of the scale
    double fullScale = 0.0;    // voltage ranges in volts, current ranges in amperes
};

inline constexpr int kSelectorPositions = 20;

// The range of a selector position; a position outside 1..20 is off.
const MultimeterRange& multimeterRange(int selector);

// The probe tips touch each other (the probes are then shorted), within this many pixels.
inline constexpr int kProbeTouchPixels = 5;
bool probeTipsTouch(const ComponentRecord& multimeter);

// The needle's deflection as a fraction of full scale from the solver's readings, before the
// mechanical zero and the ohm-zero knob: I/full scale, U/full scale, or on the resistance
// ranges I·Rc/E (1 with the probes shorted, 0 with them open). Negative for a reversed reading.
double multimeterDeflection(const ComponentRecord& multimeter);
