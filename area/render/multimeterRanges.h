#pragma once
// The multimeter's selector positions as the needle and the hint read them.
enum class MultimeterFunction { Off, Resistance, Voltage, Current };

struct MultimeterRange {
    MultimeterFunction function = MultimeterFunction::Off;
    double fullScale = 0.0;      // volts or amperes of a full deflection
    double battery = 0.0;        // resistance ranges: the test battery (V)
    double centreResistance = 0; // resistance ranges: the resistance read at half deflection
};

// Position 1..20; any other position reads as off.
const MultimeterRange& multimeterRange(int position);
